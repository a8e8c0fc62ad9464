// The local cloud backend, driven through its HTTP front as the sync client drives the hosted one:
// accounts, rotation of refresh tokens, row-level protection between two users and against
// anonymous callers, the unique (user, name) rule, query encoding of awkward names, token checks,
// a 50 MB snapshot; and that stop leaves nothing running.
// Exit 77 (skipped) when PostgreSQL 15 is not installed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const backend = path.join(path.dirname(fileURLToPath(import.meta.url)), 'backend');
if (!fs.existsSync('/usr/lib/postgresql/15/bin/postgres')) {
  console.log('SKIP: PostgreSQL 15 is not installed');
  process.exit(77);
}

let dir;
let url;
let key;
const table = '/rest/v1/profile_snapshots';

async function call(method, route, { token, body, headers = {}, apikey } = {}) {
  const h = { apikey: apikey === undefined ? key : apikey, 'x-supabase-api-version': '2024-01-01', ...headers };
  if (apikey === null) delete h.apikey;
  if (token !== null) h.authorization = `Bearer ${token || key}`;
  if (body !== undefined) h['content-type'] = 'application/json';
  const res = await fetch(url + route, { method, headers: h, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await res.text();
  let json;
  try { json = JSON.parse(text); } catch { json = undefined; }
  return { status: res.status, headers: res.headers, text, json };
}

const signUp = (email, password = 'secret123') => call('POST', '/auth/v1/signup', { body: { email, password, data: {} } });
const signIn = (email, password = 'secret123') =>
  call('POST', '/auth/v1/token?grant_type=password', { body: { email, password } });
const refresh = (token) => call('POST', '/auth/v1/token?grant_type=refresh_token', { body: { refresh_token: token } });
// Queries built the way the hosted service's own client builds them.
const query = (params) => `${table}?${new URLSearchParams(params)}`;

function mint(claims, secret = fs.readFileSync(path.join(dir, 'jwt_secret'), 'utf8')) {
  const part = (o) => Buffer.from(JSON.stringify(o)).toString('base64url');
  const head = `${part({ alg: 'HS256', typ: 'JWT' })}.${part(claims)}`;
  return `${head}.${crypto.createHmac('sha256', Buffer.from(secret, 'base64')).update(head).digest('base64url')}`;
}

before(() => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvi-cloud-'));
  execFileSync(backend, ['start', dir], { stdio: ['ignore', 'inherit', 'inherit'] });
  const env = Object.fromEntries(fs.readFileSync(path.join(dir, 'backend.env'), 'utf8').trim().split('\n')
    .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]));
  url = env.ZORVI_SYNC_URL;
  key = env.ZORVI_SYNC_KEY;
  assert.match(url, /^http:\/\/127\.0\.0\.1:\d+$/);
});

after(() => {
  try { execFileSync(backend, ['stop', dir], { stdio: 'inherit' }); } catch { /* reported by the last test */ }
  fs.rmSync(dir, { recursive: true, force: true });
});

let userA;
let userB;

test('accounts: sign-up, sign-in, errors in both shapes, refresh tokens spent once', async () => {
  const up = await signUp('A@example.test');
  assert.equal(up.status, 200);
  assert.equal(up.json.token_type, 'bearer');
  assert.equal(up.json.expires_in, 3600);
  assert.equal(up.json.user.email, 'a@example.test');
  for (const k of ['access_token', 'refresh_token', 'expires_at']) assert.ok(up.json[k], k);

  const again = await signUp('a@example.test');
  assert.equal(again.status, 422);
  assert.deepEqual(again.json, { code: 'user_already_exists', message: 'User already registered' });
  assert.equal(again.headers.get('x-sb-error-code'), 'user_already_exists');

  const weak = await signUp('short@example.test', '123');
  assert.equal(weak.status, 422);
  assert.equal(weak.json.code, 'weak_password');

  const wrong = await signIn('a@example.test', 'wrong');
  assert.equal(wrong.status, 400);
  assert.deepEqual(wrong.json, { code: 'invalid_credentials', message: 'Invalid login credentials' });
  assert.equal(wrong.headers.get('x-supabase-api-version'), '2024-01-01');
  assert.equal((await signIn('nobody@example.test')).json.code, 'invalid_credentials');
  const legacy = await call('POST', '/auth/v1/token?grant_type=password',
    { body: { email: 'a@example.test', password: 'wrong' }, headers: { 'x-supabase-api-version': '' } });
  assert.deepEqual(legacy.json, { code: 400, error_code: 'invalid_credentials', msg: 'Invalid login credentials' });

  const session = await signIn('a@example.test');
  assert.equal(session.status, 200);
  assert.equal(session.json.user.id, up.json.user.id);
  const claims = JSON.parse(Buffer.from(session.json.access_token.split('.')[1], 'base64url'));
  assert.equal(claims.sub, up.json.user.id);
  assert.equal(claims.role, 'authenticated');
  assert.equal(claims.exp - claims.iat, 3600);

  const renewed = await refresh(session.json.refresh_token);
  assert.equal(renewed.status, 200);
  assert.notEqual(renewed.json.refresh_token, session.json.refresh_token);
  assert.equal(renewed.json.user.id, up.json.user.id);
  const newer = await refresh(renewed.json.refresh_token);
  assert.equal(newer.status, 200);
  // A spent token used again ends its whole session: a stolen token is worth nothing.
  const reused = await refresh(session.json.refresh_token);
  assert.equal(reused.status, 400);
  assert.equal(reused.json.code, 'refresh_token_already_used');
  assert.equal((await refresh(newer.json.refresh_token)).json.code, 'refresh_token_not_found');
  assert.equal((await refresh('garbage')).json.code, 'refresh_token_not_found');

  userA = (await signIn('a@example.test')).json;
  userB = (await signUp('b@example.test')).json;
  assert.ok(userB.access_token);
});

test('an address of a confirm. domain signs in only once confirmed', async () => {
  const up = await signUp('new@confirm.example.test');
  assert.equal(up.status, 200);
  assert.equal(up.json.access_token, undefined);
  assert.equal(up.json.email, 'new@confirm.example.test');
  assert.ok(up.json.id && up.json.confirmation_sent_at);

  const early = await signIn('new@confirm.example.test');
  assert.equal(early.status, 400);
  assert.deepEqual(early.json, { code: 'email_not_confirmed', message: 'Email not confirmed' });
  assert.equal(early.headers.get('x-sb-error-code'), 'email_not_confirmed');
  assert.equal((await signIn('new@confirm.example.test', 'wrong')).json.code, 'invalid_credentials');

  execFileSync(backend, ['confirm', dir, 'New@confirm.example.test']);
  const later = await signIn('new@confirm.example.test');
  assert.equal(later.status, 200);
  assert.equal(later.json.user.id, up.json.id);
  assert.throws(() => execFileSync(backend, ['confirm', dir, 'nobody@confirm.example.test'], { stdio: 'ignore' }));
});

test('each user reads and writes only their own rows; anonymous callers get nothing', async () => {
  const a = userA.access_token;
  const b = userB.access_token;
  const aId = userA.user.id;
  const insert = await call('POST', table, { token: a,
    body: { user_id: aId, profile_name: 'Mine', data: { format: 'zorvi-profile', words: ['hi'] }, share_code: '9WHXGY9A' } });
  assert.equal(insert.status, 201);
  assert.equal(insert.text, '');

  const mine = await call('GET', query({ select: 'id,profile_name,share_code,updated_at', user_id: `eq.${aId}`,
    order: 'updated_at.desc.nullslast' }), { token: a });
  assert.equal(mine.status, 200);
  assert.equal(mine.json.length, 1);
  const row = mine.json[0];
  assert.deepEqual(Object.keys(row), ['id', 'profile_name', 'share_code', 'updated_at']);
  assert.match(row.updated_at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?\+00:00$/);
  assert.equal(mine.headers.get('content-range'), '0-0/*');

  // B lists, filters by A's id, reads by id, updates, deletes: sees nothing, changes nothing.
  const listB = await call('GET', query({ select: '*' }), { token: b });
  assert.deepEqual(listB.json, []);
  assert.equal(listB.headers.get('content-range'), '*/*');
  assert.deepEqual((await call('GET', query({ select: 'id', user_id: `eq.${aId}` }), { token: b })).json, []);
  const single = await call('GET', query({ select: 'data', id: `eq.${row.id}` }),
    { token: b, headers: { accept: 'application/vnd.pgrst.object+json' } });
  assert.equal(single.status, 406);
  assert.deepEqual(single.json, { code: 'PGRST116', details: 'The result contains 0 rows', hint: null,
    message: 'Cannot coerce the result to a single JSON object' });
  assert.equal((await call('PATCH', query({ id: `eq.${row.id}` }), { token: b, body: { data: {} } })).status, 204);
  assert.equal((await call('PATCH', table, { token: b, body: { user_id: userB.user.id } })).status, 204);
  assert.equal((await call('DELETE', query({ id: `eq.${row.id}` }), { token: b })).status, 204);
  const stolen = await call('POST', table, { token: b,
    body: { user_id: aId, profile_name: 'x', data: {}, share_code: 'AAAAAAAA' } });
  assert.equal(stolen.status, 403);
  assert.deepEqual(stolen.json, { code: '42501', details: null, hint: null,
    message: 'new row violates row-level security policy for table "profile_snapshots"' });

  const pulled = await call('GET', query({ select: 'data', id: `eq.${row.id}` }),
    { token: a, headers: { accept: 'application/vnd.pgrst.object+json' } });
  assert.equal(pulled.status, 200);
  assert.match(pulled.headers.get('content-type'), /^application\/vnd\.pgrst\.object\+json; charset=utf-8/);
  assert.deepEqual(pulled.json, { data: { format: 'zorvi-profile', words: ['hi'] } });

  // A row inserted without user_id belongs to the caller.
  assert.equal((await call('POST', table, { token: b, body: { profile_name: 'Own', data: {} } })).status, 201);
  const own = await call('GET', query({ select: 'user_id,profile_name,share_code' }), { token: b });
  assert.deepEqual(own.json, [{ user_id: userB.user.id, profile_name: 'Own', share_code: null }]);
  // Nor can B hand a row of its own over to A.
  const handOver = await call('PATCH', query({ profile_name: 'eq.Own' }), { token: b, body: { user_id: aId } });
  assert.equal(handOver.status, 403);
  assert.equal(handOver.json.code, '42501');

  // Anonymous: the key alone, or the key as bearer token.
  for (const token of [null, key]) {
    const list = await call('GET', query({ select: '*' }), { token });
    assert.equal(list.status, 401);
    assert.deepEqual(list.json, { code: '42501', details: null, hint: null, message: 'permission denied for table profile_snapshots' });
    assert.equal((await call('POST', table, { token, body: { user_id: aId, profile_name: 'anon', data: {} } })).status, 401);
    assert.equal((await call('PATCH', query({ id: `eq.${row.id}` }), { token, body: { data: {} } })).status, 401);
  }
  const still = await call('GET', query({ select: 'user_id,profile_name,data' }), { token: a });
  assert.deepEqual(still.json, [{ user_id: aId, profile_name: 'Mine', data: { format: 'zorvi-profile', words: ['hi'] } }]);
});

test('one row per user and name: a second insert is refused, an update keeps the share code', async () => {
  const a = userA.access_token;
  const body = { user_id: userA.user.id, profile_name: 'Twice', data: { n: 1 }, share_code: 'ABCDEFGH' };
  assert.equal((await call('POST', table, { token: a, body })).status, 201);
  const dup = await call('POST', table, { token: a, body: { ...body, share_code: 'ZZZZZZZZ' } });
  assert.equal(dup.status, 409);
  assert.equal(dup.json.code, '23505');
  assert.deepEqual(Object.keys(dup.json).sort(), ['code', 'details', 'hint', 'message']);
  // Two first uploads racing each other: one row, the other insert refused.
  const race = await Promise.all([1, 2].map((n) => call('POST', table,
    { token: a, body: { user_id: userA.user.id, profile_name: 'Race', data: { n } } })));
  assert.deepEqual(race.map((r) => r.status).sort(), [201, 409]);
  // The same name for another user is a different row.
  assert.equal((await call('POST', table, { token: userB.access_token, body: { ...body, user_id: userB.user.id } })).status, 201);

  const find = query({ select: 'id,share_code,updated_at', user_id: `eq.${userA.user.id}`, profile_name: 'eq.Twice' });
  const [first] = (await call('GET', find, { token: a })).json;
  // The server's clock sets updated_at, whatever time the client sends.
  const patch = await call('PATCH', query({ id: `eq.${first.id}` }),
    { token: a, body: { data: { n: 2 }, updated_at: '2000-01-01T00:00:00.000000' } });
  assert.equal(patch.status, 204);
  const [second] = (await call('GET', find.replace('updated_at', 'updated_at%2Cdata'), { token: a })).json;
  assert.equal(second.share_code, 'ABCDEFGH');
  assert.deepEqual(second.data, { n: 2 });
  assert.ok(new Date(second.updated_at) > new Date(first.updated_at));
});

test('names with "+", "&", "," and non-ASCII letters round-trip through eq. filters', async () => {
  const a = userA.access_token;
  const names = ['C++ board', 'Mia & Tom, Oma', 'a+b=c&d', 'Żółw ü 日本 ✓', "x' or '1'='1"];
  for (const name of names) {
    assert.equal((await call('POST', table, { token: a, body: { user_id: userA.user.id, profile_name: name, data: {} } })).status, 201, name);
  }
  for (const name of names) {
    const found = await call('GET', query({ select: 'profile_name', user_id: `eq.${userA.user.id}`, profile_name: `eq.${name}` }), { token: a });
    assert.deepEqual(found.json, [{ profile_name: name }], name);
  }
  // A literal "+" in the query string is a space, as on the hosted service.
  const literal = await call('GET', `${table}?select=id&profile_name=eq.C++%20board`, { token: a });
  assert.deepEqual(literal.json, []);
  assert.equal((await call('GET', `${table}?select=id&profile_name=eq.C%2B%2B+board`, { token: a })).json.length, 1);
});

test('bad tokens, keys and queries get the hosted service\'s answers', async () => {
  const a = userA.access_token;
  const claims = JSON.parse(Buffer.from(a.split('.')[1], 'base64url'));
  const expired = mint({ ...claims, iat: claims.iat - 7200, exp: claims.iat - 3600 });
  const res = await call('GET', query({ select: 'id' }), { token: expired });
  assert.equal(res.status, 401);
  assert.deepEqual(res.json, { code: 'PGRST303', details: null, hint: null, message: 'JWT expired' });
  assert.match(res.headers.get('www-authenticate'), /^Bearer error="invalid_token"/);

  const forged = mint(claims, crypto.randomBytes(32).toString('base64'));
  const unsigned = `${Buffer.from('{"alg":"none"}').toString('base64url')}.${a.split('.')[1]}.`;
  for (const token of ['garbage', forged, unsigned, `${a}x`]) {
    const bad = await call('GET', query({ select: 'id' }), { token });
    assert.equal(bad.status, 401, token);
    assert.deepEqual(bad.json, { code: 'PGRST301', details: null, hint: null, message: 'No suitable key or wrong key type' });
  }
  assert.deepEqual((await call('GET', query({ select: 'id' }), { token: a, apikey: null })).json.message, 'No API key found in request');
  const wrongKey = await call('POST', '/auth/v1/token?grant_type=password',
    { apikey: forged, body: { email: 'a@example.test', password: 'secret123' } });
  assert.equal(wrongKey.status, 401);
  assert.equal(wrongKey.json.message, 'Invalid API key');

  const cases = [
    [query({ select: 'id,nope' }), 400, '42703'],
    [query({ select: 'id', nope: 'eq.1' }), 400, '42703'],
    [query({ select: 'id', id: 'eq.not-a-uuid' }), 400, '22P02'],
    [query({ select: 'id', id: 'like.*' }), 400, 'PGRST100'],
    [query({ select: 'id', order: 'updated_at.sideways' }), 400, 'PGRST100'],
    [query({ select: 'id', order: 'updated_at.constructor' }), 400, 'PGRST100'],
    [query({ select: 'id', share_code: 'is.__proto__' }), 400, 'PGRST100'],
    ['/rest/v1/other_table', 404, 'PGRST205'],
  ];
  for (const [route, status, code] of cases) {
    const r = await call('GET', route, { token: a });
    assert.equal(r.status, status, route);
    assert.equal(r.json.code, code, route);
  }
  const badColumn = await call('POST', table, { token: a, body: { profile_name: 'p', data: {}, owner: 'me' } });
  assert.equal(badColumn.status, 400);
  assert.equal(badColumn.json.code, 'PGRST204');
  assert.equal((await call('POST', table, { token: a, body: { profile_name: 'p', data: [1] } })).json.code, '23514');
});

test('a 50 MB snapshot goes up and comes back whole; a larger body is refused', async () => {
  const a = userA.access_token;
  const data = { format: 'zorvi-profile', blob: 'x'.repeat(50 * 1024 * 1024) };
  assert.equal((await call('POST', table, { token: a, body: { profile_name: 'Big', data } })).status, 201);
  const [{ id }] = (await call('GET', query({ select: 'id', profile_name: 'eq.Big' }), { token: a })).json;
  const back = await call('GET', query({ select: 'data', id: `eq.${id}` }),
    { token: a, headers: { accept: 'application/vnd.pgrst.object+json' } });
  assert.equal(back.status, 200);
  assert.equal(back.json.data.blob.length, data.blob.length);

  const status = await new Promise((resolve, reject) => {
    const req = http.request(`${url}${table}`, { method: 'POST', headers: { apikey: key, authorization: `Bearer ${a}`,
      'content-type': 'application/json', 'content-length': 512 * 1024 * 1024 } }, (res) => { res.resume(); resolve(res.statusCode); });
    req.on('error', reject);
    req.write('{"data":');
  });
  assert.equal(status, 413);
});

test('sign-out ends the sessions; stop leaves nothing running', async () => {
  const session = await signIn('b@example.test');
  assert.equal((await call('GET', '/auth/v1/user', { token: session.json.access_token })).json.email, 'b@example.test');
  const out = await call('POST', '/auth/v1/logout?scope=global', { token: session.json.access_token });
  assert.equal(out.status, 204);
  assert.equal(out.text, '');
  assert.equal((await refresh(session.json.refresh_token)).json.code, 'refresh_token_not_found');
  assert.equal((await refresh(userB.refresh_token)).json.code, 'refresh_token_not_found');
  assert.equal((await call('GET', '/auth/v1/user', { token: session.json.access_token })).status, 403);

  const running = (pid) => {
    try { return !/\) Z /.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8')); } catch { return false; }
  };
  const postmaster = Number(fs.readFileSync(path.join(dir, 'pg', 'postmaster.pid'), 'utf8').split('\n')[0]);
  const ours = [Number(fs.readFileSync(path.join(dir, 'front.pid'), 'utf8')), postmaster];
  for (const entry of fs.readdirSync('/proc').filter((e) => /^\d+$/.test(e))) {
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === postmaster) ours.push(Number(entry));
    } catch { /* gone meanwhile */ }
  }
  assert.ok(ours.length > 3 && ours.every(running));
  execFileSync(backend, ['stop', dir], { stdio: 'inherit' });
  assert.deepEqual(ours.filter(running), []);
  assert.ok(!fs.existsSync(path.join(dir, 'backend.env')));
});

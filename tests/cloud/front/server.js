'use strict';
// HTTP front of the local cloud backend. It answers the auth and REST calls of the sync service
// the way the hosted backend does (gateway key check, auth server, REST layer) over a private
// PostgreSQL cluster. Access to rows is decided by the database alone: every REST request runs in
// a transaction as the role named by its verified token, with the token's claims visible to
// auth.uid(), so row-level security applies exactly as it does on the hosted service.
//
// Usage: node server.js DIR   (environment: ZORVI_BACKEND_PGHOST = the cluster's socket folder,
// ZORVI_BACKEND_JWT_EXP = access token lifetime in seconds, 3600 when unset).
// Writes DIR/front.env (PORT, KEY), DIR/jwt_secret and DIR/front.pid; exits when front.pid is removed.

const http = require('node:http');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { promisify } = require('node:util');
const pg = require('pg');

const dir = process.argv[2];
const jwtExp = Number(process.env.ZORVI_BACKEND_JWT_EXP || 3600);
if (!Number.isInteger(jwtExp) || jwtExp < 1) {
  process.stderr.write('front: ZORVI_BACKEND_JWT_EXP must be a whole number of seconds\n');
  process.exit(2);
}
const restBodyLimit = 128 * 1024 * 1024; // a 50 MB snapshot and its JSON escaping fit
const authBodyLimit = 1024 * 1024;
const table = 'profile_snapshots';

const secret = crypto.randomBytes(32);
const scrypt = promisify(crypto.scrypt);

const pgOptions = { host: process.env.ZORVI_BACKEND_PGHOST, port: 5432, database: 'postgres', max: 4 };
const restPool = new pg.Pool({ ...pgOptions, user: 'authenticator' });
const authPool = new pg.Pool({ ...pgOptions, user: 'supabase_auth_admin' });
restPool.on('error', () => {});
authPool.on('error', () => {});

// ---------------------------------------------------------------- tokens

function signJwt(claims) {
  const head = Buffer.from(JSON.stringify({ alg: 'HS256', typ: 'JWT' })).toString('base64url');
  const body = Buffer.from(JSON.stringify(claims)).toString('base64url');
  const sig = crypto.createHmac('sha256', secret).update(`${head}.${body}`).digest('base64url');
  return `${head}.${body}.${sig}`;
}

// Returns { claims } or { error: 'invalid' | 'expired' }.
function verifyJwt(token) {
  const parts = String(token).split('.');
  if (parts.length !== 3) return { error: 'invalid' };
  let header;
  let claims;
  try {
    header = JSON.parse(Buffer.from(parts[0], 'base64url').toString('utf8'));
    claims = JSON.parse(Buffer.from(parts[1], 'base64url').toString('utf8'));
  } catch {
    return { error: 'invalid' };
  }
  if (!header || header.alg !== 'HS256') return { error: 'invalid' };
  const expected = crypto.createHmac('sha256', secret).update(`${parts[0]}.${parts[1]}`).digest();
  const given = Buffer.from(parts[2], 'base64url');
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) return { error: 'invalid' };
  if (!claims || typeof claims !== 'object' || Array.isArray(claims)) return { error: 'invalid' };
  if (claims.exp !== undefined && !(typeof claims.exp === 'number' && claims.exp > Date.now() / 1000)) {
    return { error: 'expired' };
  }
  return { claims };
}

const now = () => Math.floor(Date.now() / 1000);
let issuer = ''; // the front's own address, known once it listens
const anonKey = signJwt({ iss: 'supabase', ref: 'zorvilocal', role: 'anon', iat: now(), exp: now() + 10 * 365 * 86400 });

// ---------------------------------------------------------------- HTTP helpers

class HttpError extends Error {
  constructor(status, body, headers = {}) {
    super(typeof body.message === 'string' ? body.message : 'error');
    this.status = status;
    this.body = body;
    this.headers = headers;
  }
}

function send(res, status, body, headers = {}, contentType = 'application/json; charset=utf-8') {
  if (body === undefined) {
    res.writeHead(status, status === 204 ? headers : { ...headers, 'Content-Length': 0 });
    res.end();
    return;
  }
  const text = typeof body === 'string' ? body : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': contentType, 'Content-Length': Buffer.byteLength(text), ...headers });
  res.end(text);
}

function readBody(req, limit) {
  return new Promise((resolve, reject) => {
    const tooLarge = () => new HttpError(413, { message: 'Request body too large' }, { Connection: 'close' });
    if (Number(req.headers['content-length'] || 0) > limit) return reject(tooLarge());
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > limit) {
        req.pause();
        reject(tooLarge());
      } else {
        chunks.push(chunk);
      }
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

// ---------------------------------------------------------------- gateway

const gatewayError = (message, hint) => new HttpError(401, { message, hint });

function checkApiKey(req, query) {
  const key = req.headers.apikey ?? query.get('apikey');
  if (key === undefined || key === null) {
    throw gatewayError('No API key found in request', 'No `apikey` request header or url param was found.');
  }
  if (key !== anonKey) throw gatewayError('Invalid API key', 'Double check your Supabase `anon` or `service_role` API key.');
}

// ---------------------------------------------------------------- auth server

// Errors in the shape the caller asked for: {code, message} with the API version header,
// else the older {code, error_code, msg}.
function authError(status, code, message, extra = {}) {
  const err = new HttpError(status, { code, message, ...extra }, { 'x-sb-error-code': code });
  err.authCode = code;
  return err;
}

function authErrorBody(req, err) {
  const version = req.headers['x-supabase-api-version'];
  if (/^\d{4}-\d{2}-\d{2}$/.test(version || '') && version >= '2024-01-01') {
    return { body: err.body, headers: { ...err.headers, 'x-supabase-api-version': '2024-01-01' } };
  }
  const { code, message, ...extra } = err.body;
  return { body: { code: err.status, error_code: code, msg: message, ...extra }, headers: err.headers };
}

async function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  const hash = await scrypt(password, salt, 32);
  return `scrypt$${salt.toString('base64')}$${hash.toString('base64')}`;
}

const dummyHash = hashPassword('not a password');

async function passwordMatches(password, stored) {
  const [kind, salt, hash] = (stored || (await dummyHash)).split('$');
  const expected = Buffer.from(hash, 'base64');
  const given = await scrypt(String(password), Buffer.from(salt, 'base64'), expected.length);
  return kind === 'scrypt' && stored !== undefined && crypto.timingSafeEqual(given, expected);
}

function userJson(row) {
  const iso = (t) => (t ? new Date(t).toISOString() : undefined);
  const confirmed = Boolean(row.email_confirmed_at);
  const identityData = { email: row.email, email_verified: confirmed, phone_verified: false, sub: row.id };
  return {
    id: row.id,
    aud: 'authenticated',
    role: 'authenticated',
    email: row.email,
    email_confirmed_at: iso(row.email_confirmed_at),
    phone: '',
    confirmation_sent_at: iso(row.confirmation_sent_at),
    confirmed_at: iso(row.email_confirmed_at),
    app_metadata: { provider: 'email', providers: ['email'] },
    user_metadata: { ...row.raw_user_meta_data, ...identityData },
    identities: confirmed
      ? [{ identity_id: row.id, id: row.id, user_id: row.id, identity_data: identityData, provider: 'email',
          created_at: iso(row.created_at), updated_at: iso(row.updated_at), email: row.email }]
      : [],
    created_at: iso(row.created_at),
    updated_at: iso(row.updated_at),
    is_anonymous: false,
  };
}

const newRefreshToken = () => crypto.randomBytes(16).toString('base64url');

function sessionJson(user, sessionId, refreshToken) {
  const iat = now();
  const accessToken = signJwt({
    iss: issuer, sub: user.id, aud: 'authenticated', exp: iat + jwtExp, iat,
    email: user.email, phone: '', app_metadata: { provider: 'email', providers: ['email'] },
    user_metadata: {}, role: 'authenticated', aal: 'aal1', amr: [{ method: 'password', timestamp: iat }],
    session_id: sessionId, is_anonymous: false,
  });
  return {
    access_token: accessToken, token_type: 'bearer', expires_in: jwtExp, expires_at: iat + jwtExp,
    refresh_token: refreshToken, user: userJson(user),
  };
}

async function newSession(client, user) {
  const { rows } = await client.query('insert into auth.sessions (user_id) values ($1) returning id', [user.id]);
  const token = newRefreshToken();
  await client.query('insert into auth.refresh_tokens (token, session_id) values ($1, $2)', [token, rows[0].id]);
  return sessionJson(user, rows[0].id, token);
}

function parseAuthBody(text) {
  if (text.trim() === '') return {};
  try {
    const body = JSON.parse(text);
    if (body && typeof body === 'object' && !Array.isArray(body)) return body;
  } catch {
    // answered below
  }
  throw authError(400, 'bad_json', 'Could not parse request body as JSON');
}

const wantsConfirmation = (email) => email.split('@')[1].startsWith('confirm.');

async function signUp(body) {
  if (typeof body.email !== 'string' || !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(body.email)) {
    throw authError(400, 'validation_failed', 'Unable to validate email address: invalid format');
  }
  if (typeof body.password !== 'string' || body.password.length < 6) {
    throw authError(422, 'weak_password', 'Password should be at least 6 characters.',
      { weak_password: { reasons: ['length'] } });
  }
  const email = body.email.toLowerCase();
  const confirm = wantsConfirmation(email);
  const meta = body.data && typeof body.data === 'object' && !Array.isArray(body.data) ? body.data : {};
  const hash = await hashPassword(body.password);
  const client = await authPool.connect();
  try {
    await client.query('begin');
    const { rows } = await client.query(
      `insert into auth.users (email, encrypted_password, email_confirmed_at, confirmation_sent_at, raw_user_meta_data)
       values ($1, $2, case when $3 then null else now() end, case when $3 then now() end, $4)
       on conflict (email) do nothing returning *`,
      [email, hash, confirm, JSON.stringify(meta)]);
    let result;
    if (rows.length === 0 && !confirm) {
      throw authError(422, 'user_already_exists', 'User already registered');
    } else if (rows.length === 0) {
      // With confirmation on, a taken address is not revealed: the answer looks like a new user.
      const t = new Date();
      result = userJson({ id: crypto.randomUUID(), email, confirmation_sent_at: t, created_at: t, updated_at: t,
        raw_user_meta_data: meta });
    } else if (confirm) {
      result = userJson(rows[0]);
    } else {
      result = await newSession(client, rows[0]);
    }
    await client.query('commit');
    return result;
  } catch (err) {
    await client.query('rollback').catch(() => {});
    throw err;
  } finally {
    client.release();
  }
}

async function passwordGrant(body) {
  if (typeof body.email !== 'string' || typeof body.password !== 'string') {
    throw authError(400, 'validation_failed', 'missing email or phone');
  }
  const { rows } = await authPool.query('select * from auth.users where email = $1', [body.email.toLowerCase()]);
  const user = rows[0];
  if (!(await passwordMatches(body.password, user && user.encrypted_password))) {
    throw authError(400, 'invalid_credentials', 'Invalid login credentials');
  }
  if (!user.email_confirmed_at) throw authError(400, 'email_not_confirmed', 'Email not confirmed');
  const client = await authPool.connect();
  try {
    return await newSession(client, user);
  } finally {
    client.release();
  }
}

// Each refresh token is spent by its use and replaced; spending one twice ends its session.
async function refreshGrant(body) {
  if (typeof body.refresh_token !== 'string' || body.refresh_token === '') {
    throw authError(400, 'validation_failed', 'refresh_token required');
  }
  const client = await authPool.connect();
  try {
    await client.query('begin');
    const { rows } = await client.query(
      `select t.revoked, t.session_id, u.* from auth.refresh_tokens t
         join auth.sessions s on s.id = t.session_id join auth.users u on u.id = s.user_id
        where t.token = $1 for update of t`, [body.refresh_token]);
    let err;
    let result;
    if (rows.length === 0) {
      err = authError(400, 'refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found');
    } else if (rows[0].revoked) {
      await client.query('delete from auth.sessions where id = $1', [rows[0].session_id]);
      err = authError(400, 'refresh_token_already_used', 'Invalid Refresh Token: Already Used');
    } else {
      const token = newRefreshToken();
      await client.query('update auth.refresh_tokens set revoked = true where token = $1', [body.refresh_token]);
      await client.query('insert into auth.refresh_tokens (token, session_id) values ($1, $2)', [token, rows[0].session_id]);
      result = sessionJson(rows[0], rows[0].session_id, token);
    }
    await client.query('commit');
    if (err) throw err;
    return result;
  } catch (e) {
    await client.query('rollback').catch(() => {});
    throw e;
  } finally {
    client.release();
  }
}

// The signed-in user's claims from "Authorization: Bearer <access token>".
async function requireUser(req) {
  const match = /^Bearer (\S+)$/i.exec(req.headers.authorization || '');
  if (!match) throw authError(401, 'no_authorization', 'This endpoint requires a Bearer token');
  const { claims, error } = verifyJwt(match[1]);
  if (error) throw authError(403, 'bad_jwt', `invalid JWT: unable to parse or verify signature, token ${error === 'expired' ? 'is expired' : 'is invalid'}`);
  if (typeof claims.sub !== 'string' || typeof claims.session_id !== 'string') {
    throw authError(403, 'bad_jwt', 'invalid claim: missing sub claim');
  }
  const { rows } = await authPool.query(
    'select u.* from auth.sessions s join auth.users u on u.id = s.user_id where s.id = $1 and u.id = $2',
    [claims.session_id, claims.sub]);
  if (rows.length === 0) throw authError(403, 'session_not_found', 'Session from session_id claim in JWT does not exist');
  return { claims, user: rows[0] };
}

async function handleAuth(req, res, route, query) {
  const key = `${req.method} ${route}`;
  if (key === 'GET health') return send(res, 200, { version: 'local', name: 'GoTrue', description: 'local test backend' });
  const body = req.method === 'POST' ? parseAuthBody(await readBody(req, authBodyLimit)) : {};
  if (key === 'POST signup') return send(res, 200, await signUp(body));
  if (key === 'POST token') {
    const grant = query.get('grant_type');
    if (grant === 'password') return send(res, 200, await passwordGrant(body));
    if (grant === 'refresh_token') return send(res, 200, await refreshGrant(body));
    throw authError(400, 'validation_failed', 'unsupported_grant_type');
  }
  if (key === 'POST logout') {
    const scope = query.get('scope') || 'global';
    if (!['global', 'local', 'others'].includes(scope)) throw authError(400, 'validation_failed', 'Unsupported logout scope');
    const { claims } = await requireUser(req);
    const sql = {
      global: 'delete from auth.sessions where user_id = $1',
      local: 'delete from auth.sessions where user_id = $1 and id = $2',
      others: 'delete from auth.sessions where user_id = $1 and id <> $2',
    }[scope];
    await authPool.query(sql, scope === 'global' ? [claims.sub] : [claims.sub, claims.session_id]);
    return send(res, 204);
  }
  if (key === 'GET user') return send(res, 200, userJson((await requireUser(req)).user));
  throw authError(404, 'not_found', 'Not Found');
}

// ---------------------------------------------------------------- REST layer

let columns = []; // the table's columns, read at start
let jsonColumns = [];

const pgrst = (status, code, message, details = null, hint = null, headers = {}) =>
  new HttpError(status, { code, details, hint, message }, headers);

const quote = (name) => `"${name}"`;

function column(name) {
  if (!columns.includes(name)) throw pgrst(400, '42703', `column ${table}.${name} does not exist`);
  return name;
}

const operators = { eq: '=', neq: '<>', gt: '>', gte: '>=', lt: '<', lte: '<=' };
const isValues = new Map([['null', 'null'], ['true', 'true'], ['false', 'false'], ['unknown', 'unknown']]);
const orderWords = new Map([['asc', 'asc'], ['desc', 'desc'], ['nullsfirst', 'nulls first'], ['nullslast', 'nulls last']]);

// Turns the query string into SQL fragments; every value becomes a parameter in `params`.
// URLSearchParams decodes "+" as a space and percent escapes as UTF-8, as the REST layer does.
function parseQuery(query, params, alias) {
  const out = { select: ['*'], where: [], order: [], limit: null, offset: 0, onConflict: null };
  for (const [key, value] of query) {
    if (key === 'select') {
      out.select = value.split(',').map((s) => s.trim()).filter((s) => s !== '')
        .map((s) => (s === '*' ? s : column(s)));
      if (out.select.length === 0) out.select = ['*'];
    } else if (key === 'order') {
      out.order = value.split(',').map((term) => {
        const [name, ...mods] = term.trim().split('.');
        const sql = [`${alias}.${quote(column(name))}`];
        for (const mod of mods) {
          const word = orderWords.get(mod);
          if (!word) throw pgrst(400, 'PGRST100', `failed to parse order (${value})`, `unexpected "${mod}"`);
          sql.push(word);
        }
        return sql.join(' ');
      });
    } else if (key === 'limit' || key === 'offset') {
      if (!/^\d+$/.test(value)) throw pgrst(400, 'PGRST100', `failed to parse ${key} (${value})`);
      out[key === 'limit' ? 'limit' : 'offset'] = Number(value);
    } else if (key === 'on_conflict') {
      out.onConflict = value.split(',').map((s) => quote(column(s.trim())));
    } else if (key === 'apikey' || key === 'columns') {
      // the key is checked by the gateway; insert columns come from the body
    } else {
      const match = /^(eq|neq|gt|gte|lt|lte|is)\.([\s\S]*)$/.exec(value);
      if (!match) throw pgrst(400, 'PGRST100', `failed to parse filter (${value})`, 'unexpected operator');
      const target = `${alias}.${quote(column(key))}`;
      if (match[1] === 'is') {
        const word = isValues.get(match[2].toLowerCase());
        if (!word) throw pgrst(400, 'PGRST100', `failed to parse filter (${value})`);
        out.where.push(`${target} is ${word}`);
      } else {
        params.push(match[2]);
        out.where.push(`${target} ${operators[match[1]]} $${params.length}`);
      }
    }
  }
  return out;
}

const where = (q) => (q.where.length ? ` where ${q.where.join(' and ')}` : '');

function parsePrefer(header) {
  const prefer = {};
  for (const item of String(header || '').split(',')) {
    const [name, value] = item.trim().split('=');
    if (name) prefer[name] = value;
  }
  return prefer;
}

// A JSON body for a write: one object or an array of objects, all with the same keys. Each value
// becomes a parameter: JSON text for the json column, the plain value for the others.
function parseRows(text, allowArray, params) {
  let body;
  try {
    body = JSON.parse(text);
  } catch {
    throw pgrst(400, 'PGRST102', 'Empty or invalid json');
  }
  const rows = Array.isArray(body) && allowArray ? body : [body];
  if (!rows.every((r) => r && typeof r === 'object' && !Array.isArray(r))) {
    throw pgrst(400, 'PGRST102', 'Empty or invalid json');
  }
  const keys = rows.length ? Object.keys(rows[0]) : [];
  const same = (r) => Object.keys(r).length === keys.length && keys.every((k) => Object.prototype.hasOwnProperty.call(r, k));
  if (!rows.every(same)) throw pgrst(400, 'PGRST102', 'All object keys must match');
  for (const k of keys) {
    if (!columns.includes(k)) throw pgrst(400, 'PGRST204', `Could not find the '${k}' column of '${table}' in the schema cache`);
  }
  const values = rows.map((row) => keys.map((k) => {
    const v = row[k];
    params.push(v === null ? null : jsonColumns.includes(k) || typeof v === 'object' ? JSON.stringify(v) : String(v));
    return `$${params.length}`;
  }));
  return { keys, values };
}

// PostgREST's mapping of database errors to HTTP statuses, as far as this table can raise them.
function statusOf(code, role) {
  if (code === '42501') return role === 'anon' ? 401 : 403;
  if (code === '23505' || code === '23503') return 409;
  if (code === '42P01' || code === '42883') return 404;
  if (/^08/.test(code)) return 503;
  if (/^(25|40|53|54|55|57|58|XX)/.test(code)) return 500;
  return 400;
}

async function handleRest(req, res, route, query) {
  if (route !== table) {
    throw pgrst(404, 'PGRST205', `Could not find the table 'public.${route}' in the schema cache`);
  }
  // The bearer token, or the key itself when there is none, names the role.
  const auth = req.headers.authorization;
  const match = /^Bearer (\S+)$/i.exec(auth === undefined ? `Bearer ${anonKey}` : auth);
  const verified = match ? verifyJwt(match[1]) : { error: 'invalid' };
  if (verified.error === 'expired') {
    throw pgrst(401, 'PGRST303', 'JWT expired', null, null,
      { 'WWW-Authenticate': 'Bearer error="invalid_token", error_description="JWT expired"' });
  }
  const role = verified.claims && verified.claims.role;
  if (verified.error || !['anon', 'authenticated'].includes(role)) {
    throw pgrst(401, 'PGRST301', 'No suitable key or wrong key type', null, null,
      { 'WWW-Authenticate': 'Bearer error="invalid_token", error_description="No suitable key or wrong key type"' });
  }

  for (const name of ['accept-profile', 'content-profile']) {
    if (req.headers[name] !== undefined && req.headers[name] !== 'public') {
      throw pgrst(406, 'PGRST106', 'The schema must be one of the following: public');
    }
  }
  const params = [];
  const q = parseQuery(query, params, 's');
  const prefer = parsePrefer(req.headers.prefer);
  const single = /application\/vnd\.pgrst\.object\+json/.test(req.headers.accept || '');
  const representation = req.method === 'GET' || prefer.return === 'representation';
  const target = `public.${table}`;

  let rowsSql;
  if (req.method === 'GET' || req.method === 'HEAD') {
    rowsSql = `select s.* from ${target} s${where(q)}${q.order.length ? ` order by ${q.order.join(', ')}` : ''}`
      + `${q.limit !== null ? ` limit ${q.limit}` : ''}${q.offset ? ` offset ${q.offset}` : ''}`;
  } else if (req.method === 'POST') {
    const { keys, values } = parseRows(await readBody(req, restBodyLimit), true, params);
    const cols = keys.map(quote).join(', ');
    let conflict = '';
    if (prefer.resolution === 'merge-duplicates' || prefer.resolution === 'ignore-duplicates') {
      const on = (q.onConflict || ['"id"']).join(', ');
      conflict = prefer.resolution === 'ignore-duplicates' || keys.length === 0
        ? ` on conflict (${on}) do nothing`
        : ` on conflict (${on}) do update set ${keys.map((k) => `${quote(k)} = excluded.${quote(k)}`).join(', ')}`;
    }
    if (values.length === 0) {
      rowsSql = `select * from ${target} where false`;
    } else if (keys.length === 0) {
      rowsSql = `insert into ${target} as s default values${conflict} returning s.*`;
    } else {
      rowsSql = `insert into ${target} as s (${cols}) values ${values.map((v) => `(${v.join(', ')})`).join(', ')}`
        + `${conflict} returning s.*`;
    }
  } else if (req.method === 'PATCH') {
    const { keys, values } = parseRows(await readBody(req, restBodyLimit), false, params);
    if (keys.length === 0) return send(res, 204);
    rowsSql = `update ${target} as s set ${keys.map((k, i) => `${quote(k)} = ${values[0][i]}`).join(', ')}`
      + `${where(q)} returning s.*`;
  } else if (req.method === 'DELETE') {
    rowsSql = `delete from ${target} as s${where(q)} returning s.*`;
  } else {
    throw pgrst(405, 'PGRST117', `Unsupported HTTP method: ${req.method}`);
  }
  const select = q.select.map((c) => (c === '*' ? '*' : quote(c))).join(', ');
  const bodySql = representation ? `coalesce(json_agg(t), '[]')::text` : 'null::text';
  const sql = `with w as (${rowsSql}) select count(*)::int as n, ${bodySql} as body from (select ${select} from w) t`;

  const client = await restPool.connect();
  let result;
  try {
    await client.query('begin');
    await client.query("select set_config('role', $1, true), set_config('request.jwt.claims', $2, true)",
      [role, JSON.stringify(verified.claims)]);
    result = (await client.query(sql, params)).rows[0];
    if (single && result.n !== 1) {
      await client.query('rollback');
      throw pgrst(406, 'PGRST116', 'Cannot coerce the result to a single JSON object', `The result contains ${result.n} rows`);
    }
    await client.query('commit');
  } catch (err) {
    const refused = err instanceof pg.DatabaseError;
    if (refused) await client.query('rollback').catch(() => {});
    // A connection that failed some other way is not reused.
    client.release(!refused && !(err instanceof HttpError));
    if (!refused) throw err;
    throw pgrst(statusOf(err.code, role), err.code, err.message, err.detail ?? null, err.hint ?? null);
  }
  client.release();

  // json_agg writes "[" + rows joined by ", " + "]": one row is the text between the brackets.
  const body = single && result.body ? result.body.slice(1, -1) : result.body;
  const range = result.n > 0 ? `${q.offset}-${q.offset + result.n - 1}/*` : '*/*';
  const type = single ? 'application/vnd.pgrst.object+json; charset=utf-8' : 'application/json; charset=utf-8';
  if (req.method === 'POST') return send(res, 201, representation ? body : undefined, {}, type);
  if (!representation) return send(res, 204, undefined, { 'Content-Range': range });
  return send(res, 200, req.method === 'HEAD' ? '' : body, { 'Content-Range': range }, type);
}

// ---------------------------------------------------------------- server

async function handle(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  const isAuth = url.pathname.startsWith('/auth/v1/');
  try {
    checkApiKey(req, url.searchParams);
    if (isAuth) await handleAuth(req, res, url.pathname.slice('/auth/v1/'.length), url.searchParams);
    else if (url.pathname.startsWith('/rest/v1/')) await handleRest(req, res, url.pathname.slice('/rest/v1/'.length), url.searchParams);
    else send(res, 404, { message: 'no Route matched with those values' });
  } catch (err) {
    if (!(err instanceof HttpError)) {
      process.stderr.write(`${req.method} ${url.pathname}: ${err.code || ''} ${err.message}\n`);
      err = isAuth ? authError(500, 'unexpected_failure', 'Unexpected failure')
        : pgrst(503, 'PGRST001', 'Database client error. Retrying the connection.');
    }
    let { body, headers } = err;
    if (err.authCode) ({ body, headers } = authErrorBody(req, err));
    if (!res.headersSent) send(res, err.status, body, headers);
    if (err.status === 413) res.on('finish', () => req.destroy());
  }
}

async function main() {
  let rows;
  for (let attempt = 0; !rows; attempt++) {
    try {
      ({ rows } = await authPool.query(
        `select attname, atttypid in ('json'::regtype, 'jsonb'::regtype) as json from pg_attribute
          where attrelid = 'public.${table}'::regclass and attnum > 0 and not attisdropped order by attnum`));
    } catch (err) {
      // the database is starting, or the migrations are not applied yet
      if (attempt > 500) throw err;
      await new Promise((resolve) => { setTimeout(resolve, 20); });
    }
  }
  columns = rows.map((r) => r.attname);
  jsonColumns = rows.filter((r) => r.json).map((r) => r.attname);
  const server = http.createServer((req, res) => { handle(req, res); });
  server.listen(0, '127.0.0.1', () => {
    const pidFile = path.join(dir, 'front.pid');
    issuer = `http://127.0.0.1:${server.address().port}/auth/v1`;
    fs.writeFileSync(path.join(dir, 'jwt_secret'), secret.toString('base64'), { mode: 0o600 });
    fs.writeFileSync(pidFile, `${process.pid}\n`);
    fs.writeFileSync(path.join(dir, 'front.env.tmp'), `PORT=${server.address().port}\nKEY=${anonKey}\n`);
    fs.renameSync(path.join(dir, 'front.env.tmp'), path.join(dir, 'front.env'));
    // Left behind by a caller that never said stop: go when the folder's pid file goes.
    setInterval(() => { if (!fs.existsSync(pidFile)) process.exit(0); }, 2000);
  });
  const stop = () => { server.close(); process.exit(0); };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main().catch((err) => {
  process.stderr.write(`front: ${err.message}\n`);
  process.exit(1);
});

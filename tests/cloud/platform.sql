-- What the hosted backend provides before any migration of ours runs: the API roles, the auth
-- schema with its users and sessions, auth.uid(), and the default grants on new public tables.
-- Only as much of it as the profile snapshots rely on.

-- Roles that requests run as (chosen per request from the verified token), the login role of
-- the REST front (holds no rights of its own, may only switch to those), the auth server's role.
create role anon nologin noinherit;
create role authenticated nologin noinherit;
create role authenticator login noinherit;
grant anon, authenticated to authenticator;
create role supabase_auth_admin login noinherit;

create schema auth authorization supabase_auth_admin;
grant usage on schema auth to anon, authenticated;

create table auth.users (
  id                   uuid primary key default gen_random_uuid(),
  email                text not null unique,
  encrypted_password   text not null,
  email_confirmed_at   timestamptz,
  confirmation_sent_at timestamptz,
  raw_user_meta_data   jsonb not null default '{}',
  created_at           timestamptz not null default now(),
  updated_at           timestamptz not null default now()
);
create table auth.sessions (
  id         uuid primary key default gen_random_uuid(),
  user_id    uuid not null references auth.users (id) on delete cascade,
  created_at timestamptz not null default now()
);
create table auth.refresh_tokens (
  token      text primary key,
  session_id uuid not null references auth.sessions (id) on delete cascade,
  revoked    boolean not null default false,
  created_at timestamptz not null default now()
);
alter table auth.users owner to supabase_auth_admin;
alter table auth.sessions owner to supabase_auth_admin;
alter table auth.refresh_tokens owner to supabase_auth_admin;

-- The user id of the verified token the current request runs with, or null.
create function auth.uid() returns uuid
  language sql stable
as $$
  select nullif(nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'sub', '')::uuid
$$;
grant execute on function auth.uid() to anon, authenticated;

-- New tables in public are open to the API roles unless a migration says otherwise.
grant usage on schema public to anon, authenticated;
alter default privileges in schema public grant all on tables to anon, authenticated;
alter default privileges in schema public grant all on functions to anon, authenticated;

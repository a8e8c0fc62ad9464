-- Profile snapshots of the optional cloud sync: one row per (user, profile name), holding the
-- profile's backup document. Applied unchanged to the hosted project and to the local test backend.
-- Every user reads and writes only their own rows; the database enforces it (row-level security),
-- whatever the client sends.

create table public.profile_snapshots (
  id           uuid        primary key default gen_random_uuid(),
  user_id      uuid        not null default auth.uid() references auth.users (id) on delete cascade,
  profile_name text        not null,
  data         json        not null check (json_typeof(data) = 'object'), -- kept as sent
  share_code   text,
  updated_at   timestamptz not null default now(),
  -- An upload looks the name up, then inserts or updates; two first uploads racing each other
  -- would otherwise leave two rows, after which every upload of that name fails. With the
  -- constraint the second insert is refused and a retry updates the first row.
  unique (user_id, profile_name)
);

-- The server's clock decides the order of snapshots: a client's own clock and time zone could
-- put a new upload behind an old one.
create function public.profile_snapshots_touch() returns trigger
  language plpgsql
  set search_path = ''
as $$
begin
  new.updated_at := now();
  return new;
end;
$$;

create trigger profile_snapshots_touch
  before insert or update on public.profile_snapshots
  for each row execute function public.profile_snapshots_touch();

alter table public.profile_snapshots enable row level security;
alter table public.profile_snapshots force row level security;

create policy profile_snapshots_select on public.profile_snapshots
  for select to authenticated
  using (user_id = (select auth.uid()));

create policy profile_snapshots_insert on public.profile_snapshots
  for insert to authenticated
  with check (user_id = (select auth.uid()));

create policy profile_snapshots_update on public.profile_snapshots
  for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));

create policy profile_snapshots_delete on public.profile_snapshots
  for delete to authenticated
  using (user_id = (select auth.uid()));

-- The hosted project grants every new table to its API roles by default: take it all back, then
-- give signed-in users exactly the four operations the policies above describe.
revoke all on table public.profile_snapshots from public, anon, authenticated;
grant select, insert, update, delete on table public.profile_snapshots to authenticated;
revoke all on function public.profile_snapshots_touch() from public, anon, authenticated;

#!/usr/bin/env bash
# Starts a throw-away PostgreSQL cluster for the tests, listening on loopback only, with a
# test database and role, and prints the line that points the tests at it:
#
#   eval "$(bash scripts/start-postgres.sh)"
#
# The role's password is generated at each run and kept only in the tests' own data-source
# file (owner-only). Running it again starts the cluster if it is down and renews the
# password. "bash scripts/start-postgres.sh stop" stops and removes the cluster.
# Progress goes to stderr; stdout carries only the export line.
set -euo pipefail
cd "$(dirname "$0")/.."

CLUSTER=tessaro_test
PORT=${TESSARO_PG_PORT:-54329}
STATE=${TESSARO_PG_STATE:-/var/tmp/tessaro-postgres}
ROLE=tessaro_test
DATABASE=tessaro_test

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -u postgres "$@"; fi
}

bash scripts/install-deps.sh >&2
VERSION=$(ls /usr/lib/postgresql | sort -V | tail -n 1)

exists() { pg_lsclusters -h | awk -v v="$VERSION" -v c="$CLUSTER" '$1 == v && $2 == c' | grep -q .; }

if [ "${1:-}" = stop ]; then
  if exists; then $SUDO pg_dropcluster --stop "$VERSION" "$CLUSTER" >&2; fi
  $SUDO rm -rf "$STATE"
  exit 0
fi

if ! exists; then
  echo "start-postgres: creating cluster $VERSION/$CLUSTER on port $PORT" >&2
  # Locale C: names sort by their bytes, as on the embedded database. The server listens on
  # loopback only (the default "localhost").
  $SUDO pg_createcluster --port "$PORT" --start-conf manual --locale C --encoding UTF8 \
    "$VERSION" "$CLUSTER" -- --auth-local=peer --auth-host=scram-sha-256 >&2
fi
if ! pg_lsclusters -h | awk -v v="$VERSION" -v c="$CLUSTER" '$1 == v && $2 == c && $4 == "online"' | grep -q .; then
  $SUDO pg_ctlcluster "$VERSION" "$CLUSTER" start >&2
fi

PASSWORD=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
# The password goes in on stdin, never on a command line.
as_postgres psql -q -X -v ON_ERROR_STOP=1 -p "$PORT" -d postgres >&2 <<SQL
SELECT format('CREATE ROLE %I LOGIN', '$ROLE')
  WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$ROLE') \gexec
ALTER ROLE $ROLE PASSWORD '$PASSWORD';
SELECT format('CREATE DATABASE %I OWNER %I', '$DATABASE', '$ROLE')
  WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = '$DATABASE') \gexec
SQL

$SUDO mkdir -p "$STATE"
$SUDO chmod 700 "$STATE"
umask 077
cat > "$STATE/odbc.ini" <<INI
[QM140DAT]
Description=Halvex Tessaro test server
Driver=PostgreSQL Unicode
Servername=127.0.0.1
Port=$PORT
Database=$DATABASE
Username=$ROLE
Password=$PASSWORD
INI
echo "start-postgres: cluster $VERSION/$CLUSTER online on 127.0.0.1:$PORT" >&2
echo "export TESSARO_TEST_POSTGRES_ODBCINI=$STATE/odbc.ini"

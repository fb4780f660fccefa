// The reading part of the job done with DuckDB, as a user might: read
// VorTem.csv with every column as text and select the rows of the units
// asked for by area code and unit name. Prints, per unit, how many rows it
// has. DuckDB comes from npm into bench/duckdb/ (see benchmark.py); it is no
// part of the build.
//
// usage: node duckdb_peer.mjs COURSE [AREA/UNIT ...]   (run in the catalogue's folder)
import { createRequire } from "node:module";

const require = createRequire(new URL("./duckdb/package.json", import.meta.url));
const { DuckDBInstance } = require("@duckdb/node-api");

const units = process.argv.slice(3).map((unit) => {
  const slash = unit.indexOf("/");
  return slash < 0 ? [unit, unit] : [unit.slice(0, slash), unit.slice(slash + 1)];
});
const text = (s) => "'" + s.replaceAll("'", "''") + "'";

const instance = await DuckDBInstance.create(":memory:");
const connection = await instance.connect();
const wanted = units.length === 0 ? "(NULL, NULL)" : units.map(([a, n]) => `(${text(a)}, ${text(n)})`).join(", ");
const reader = await connection.runAndReadAll(
  `SELECT * FROM read_csv('VorTem.csv', header = true, all_varchar = true, null_padding = true,
                          names = ['ID_KU', 'STR_KA', 'STR_KU', 'NUM_SEC', 'COD_T', 'STR_LG', 'COD_LEVEL',
                                   'NUM_TIER_1', 'NUM_TIER_2', 'STR_DESCRIPTION'])
   WHERE (STR_KA, STR_KU) IN (${wanted})`);
const rows = reader.getRows();
const counts = new Map();
for (const row of rows) {
  const key = row[1] + "/" + row[2];
  counts.set(key, (counts.get(key) ?? 0) + 1);
}
for (const [area, name] of units) console.log(`${area}/${name}: ${counts.get(area + "/" + name) ?? 0} rows`);

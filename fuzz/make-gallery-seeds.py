#!/usr/bin/env python3
"""Writes the seeds of fuzz_gallery_import into fuzz/seeds/gallery: gallery export files, each
after the byte that chooses the mode (0 Merge, 1 Replace). Good exports that import, and
hostile ones that must be refused at once: recursive views in place of tables, a trigger, a
computed column, duplicate identifiers that turn the joins into products, and more rows than
an import takes. Run from the repository's top folder; it needs the shipped schema script."""
import io
import sqlite3
import struct
import tempfile
import zipfile
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
SEEDS = TOP / "fuzz" / "seeds" / "gallery"
SCHEMA = (TOP / "database" / "schema" / "gallery.sql").read_text()


def bitmap(shade):
    """A 2 x 2 Windows bitmap of 24 bits, one grey."""
    row = bytes([shade] * 6) + b"\0\0"
    pixels = row * 2
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def database(statements, schema=True):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "Gallery.db"
        connection = sqlite3.connect(path)
        if schema:
            connection.executescript(SCHEMA)
        for statement in statements:
            connection.execute(statement)
        connection.commit()
        connection.execute("VACUUM")
        connection.close()
        return path.read_bytes()


def write(name, mode, db, bitmaps):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.comment = b"V_1_0_0_0"
        archive.writestr("Gallery.db", db)
        for file, shade in bitmaps.items():
            archive.writestr("Bitmaps/" + file, bitmap(shade))
    data = bytes([mode]) + out.getvalue()
    assert len(data) <= 16384, (name, len(data))
    (SEEDS / name).write_bytes(data)


ONE_BITMAP = [
    "INSERT INTO CATEGORIES VALUES (0, 'Arrows')",
    "INSERT INTO GRP_CAT VALUES (0, 0, 0)",
    "INSERT INTO BITMAPS VALUES (1, 'bmp1.bmp')",
    "INSERT INTO CAT_BMP VALUES (0, 0, 1)",
]
BUTTON = ONE_BITMAP + [
    "INSERT INTO CATEGORIES VALUES (1, 'Keys')",
    "INSERT INTO GRP_CAT VALUES (1, 1, 1)",
    "INSERT INTO BITMAPS VALUES (2, 'bmp2.bmp')",
    "INSERT INTO BUTTONS VALUES (0, 'Power', 40, 20, 12, -1, -1,"
    " 0, 15, 0, 15, 15, 0, 15, 0, 2, -1, -1, -1)",
    "INSERT INTO CAT_BUT VALUES (0, 1, 0, 0)",
    "UPDATE GENERAL SET GEN_DEFAULT_BUTTON_ID = 0",
    "INSERT INTO ACTIONS VALUES (0, 0, 0, 2, 0, 0, 0, 0)",
    "INSERT INTO ACTIONS VALUES (1, 2, 1, 0, 0, 800, 5, 50)",
    "INSERT INTO BUT_ACT VALUES (0, 0, 0)",
    "INSERT INTO BUT_ACT VALUES (1, 0, 1)",
    "INSERT INTO CODES VALUES (0, 17)",
    "INSERT INTO CODES VALUES (1, 34)",
    "INSERT INTO ACT_COD VALUES (0, 0, 0, 0)",
    "INSERT INTO ACT_COD VALUES (1, 0, 1, 1)",
]


def schema_without(*tables):
    kept = []
    for statement in SCHEMA.split(";"):
        if not any(f"TABLE {table} " in statement for table in tables):
            kept.append(statement)
    return ";".join(kept)


def hostile(statements, without=()):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "Gallery.db"
        connection = sqlite3.connect(path)
        connection.executescript(schema_without(*without))
        for statement in statements:
            connection.execute(statement)
        connection.commit()
        connection.execute("VACUUM")
        connection.close()
        return path.read_bytes()


def main():
    write("one-bitmap.gef", 0, database(ONE_BITMAP), {"bmp1.bmp": 90})
    write("button-merge.gef", 0, database(BUTTON), {"bmp1.bmp": 90, "bmp2.bmp": 30})
    write("button-replace.gef", 1, database(BUTTON), {"bmp1.bmp": 90, "bmp2.bmp": 30})
    write("recursive-views.gef", 0, hostile([
        "CREATE VIEW BITMAPS AS WITH RECURSIVE r(BMP_ID, BMP_FILENAME) AS (SELECT 0, 'bmp1.bmp'"
        " UNION ALL SELECT BMP_ID + 1, BMP_FILENAME FROM r) SELECT * FROM r",
        "CREATE VIEW CAT_BMP AS WITH RECURSIVE r(CBM_ID, CBM_CAT_ID, CBM_BMP_ID) AS (SELECT 0,"
        " 0, 0 UNION ALL SELECT CBM_ID + 1, 0, CBM_ID + 1 FROM r) SELECT * FROM r",
    ], without=("BITMAPS", "CAT_BMP")), {"bmp1.bmp": 90})
    write("trigger.gef", 1, hostile(ONE_BITMAP + [
        "CREATE TRIGGER grow AFTER INSERT ON CODES BEGIN"
        " INSERT INTO CODES VALUES (NEW.COD_ID + 1, 0); END",
    ]), {"bmp1.bmp": 90})
    write("computed-column.gef", 0, hostile([
        "CREATE TABLE CATEGORIES (CAT_ID INTEGER NOT NULL PRIMARY KEY,"
        " CAT_NAME AS (zeroblob(100000000)))",
    ], without=("CATEGORIES",)), {"bmp1.bmp": 90})
    # 60 memberships of one category, the category 60 times in its group: 3,600 joined rows
    # from 120, had the identifiers not been checked.
    product = ["CREATE TABLE GRP_CAT (GC_ID INTEGER, GC_GRP_ID INTEGER, GC_CAT_ID INTEGER)",
               "INSERT INTO CATEGORIES VALUES (0, 'Arrows')",
               "INSERT INTO BITMAPS VALUES (1, 'bmp1.bmp')"]
    product += [f"INSERT INTO GRP_CAT VALUES ({i}, 0, 0)" for i in range(60)]
    product += [f"INSERT INTO CAT_BMP VALUES ({i}, 0, 1)" for i in range(60)]
    write("join-product.gef", 0, hostile(product, without=("GRP_CAT",)), {"bmp1.bmp": 90})
    # More code bytes than the fuzz target's import takes (2,000 rows a table).
    write("many-rows.gef", 0, database(ONE_BITMAP + [
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2500)"
        " INSERT INTO CODES SELECT i, 0 FROM n",
    ]), {"bmp1.bmp": 90})


if __name__ == "__main__":
    main()

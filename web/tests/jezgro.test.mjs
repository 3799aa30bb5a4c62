// The page's WebAssembly core against the native command line: the same
// report, byte for byte, and the same messages.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Jezgro, KomandnaLinija, Opseg } from "./okolina.mjs";

function Zadaci() {
    const zadaci = [];
    for (const zapis of ["zn", "pk"]) {
        for (const bita of [4, 8, 16, 32]) {
            const { najmanji, najveci } = Opseg(zapis, bita);
            const parovi = [
                [najveci, najveci], [najmanji, najveci], [najveci, najmanji], [najmanji, -1],
                [najmanji, 1], [5, -3], [-7, 2], [0, -5], [1, 0], [najveci + 1, 1], [1, najmanji - 1],
            ];
            for (const op of ["x", "/", "mod"]) {
                for (const [a, b] of parovi) {
                    zadaci.push({ zapis, bita: String(bita), a: String(a), op, b: String(b) });
                }
            }
        }
    }
    // Operands as typed: Unicode's white space around them, and texts that
    // are no number (a U+FEFF is no white space, at the start or after it).
    const otkucani = [
        ["\u3000-5\u00A0", " +3\t"], ["\u2028 7\u2029", "\u00852\u205F"], ["\u200B1", "1"],
        ["12", "\uFEFF3"], ["12", " \uFEFF3"], ["", "1"], ["2147483648", "1"], ["-2147483649", "1"], ["1", "x"],
        ["\u0663", "1"], ["--1", "1"], ["+", "1"], ["1 2", "3"],
    ];
    for (const [a, b] of otkucani) {
        zadaci.push({ zapis: "zn", bita: "8", a, op: "x", b });
        zadaci.push({ zapis: "pk", bita: "16", a, op: "/", b });
    }
    return zadaci;
}

test("the module's TSV and messages are the command line's", async () => {
    const jezgro = await Jezgro();
    let uspesnih = 0;
    for (const zadatak of Zadaci()) {
        const opis = JSON.stringify(zadatak);
        const ocekivano = KomandnaLinija(zadatak);
        const dobijeno = jezgro.zapisi("tsv", zadatak, -1);
        if (ocekivano.status === 0) {
            assert.equal(dobijeno.tekst, ocekivano.stdout.toString("utf8"), opis);
            ++uspesnih;
        } else {
            assert.equal(ocekivano.status, 1, opis);
            assert.equal(dobijeno.poruka?.tekst, ocekivano.stderr.toString("utf8").replace(/\n$/, ""),
                opis);
        }
    }
    // The table has to hold runs as well as refusals to mean anything.
    assert.ok(uspesnih > 100, `only ${uspesnih} runs succeeded`);
});

test("every format the module writes is the command line's", async () => {
    const jezgro = await Jezgro();
    const zadaci = [
        { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" },
        { zapis: "pk", bita: "16", a: "-1000", op: "/", b: "7" },
        { zapis: "zn", bita: "32", a: "-2147483647", op: "mod", b: "65536" },
    ];
    for (const zadatak of zadaci) {
        for (const format of ["tekst", "tsv", "csv", "md", "html", "tex"]) {
            const ocekivano = KomandnaLinija(zadatak, format);
            assert.equal(ocekivano.status, 0);
            assert.equal(jezgro.zapisi(format, zadatak, -1).tekst, ocekivano.stdout.toString("utf8"),
                `${format} ${JSON.stringify(zadatak)}`);
        }
    }
});

test("the run gives the panel, the cut rows and their marks", async () => {
    const jezgro = await Jezgro();
    const izvestaj = jezgro.izracunaj({ zapis: "pk", bita: "16", a: "-1000", op: "/", b: "7" });
    assert.deepEqual(izvestaj.panel, [
        "A = -1000 binarno 1111110000011000",
        "B = 7 binarno 0000000000000111",
        "Rezultat = -142 binarno 1111111101110010",
    ]);
    assert.deepEqual(izvestaj.zaglavlja, ["Br.", "M", "A", "P", "Komentar"]);
    assert.equal(izvestaj.brojPolja, 3);
    assert.equal(izvestaj.redovi.length, 50);
    assert.equal(izvestaj.oznake.length, 50);
    // Row 1 shifts A and P left as one register: the bits that differ from row 0.
    const [, m0, a0, p0] = izvestaj.redovi[0];
    const [, m1, a1, p1] = izvestaj.redovi[1];
    const razlika = (x, y) => [...x].map((bit, i) => (bit === y[i] ? "0" : "1")).join("");
    assert.deepEqual(izvestaj.oznake[1], ["", razlika(m0, m1), razlika(a0, a1), razlika(p0, p1), ""]);
});

test("the first rows alone, and the clipboard's HTML table", async () => {
    const jezgro = await Jezgro();
    const zadatak = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" };
    const sve = jezgro.zapisi("tsv", zadatak, -1).tekst.split("\n");
    assert.equal(jezgro.zapisi("tsv", zadatak, 3).tekst, sve.slice(0, 4).join("\n") + "\n");
    const tabela = jezgro.zapisi("tabela", zadatak, 2).tekst;
    assert.match(tabela, /^<table[^>]*>/);
    assert.equal((tabela.match(/<tr>/g) ?? []).length, 3);
});

test("the information panel and the notices", async () => {
    const jezgro = await Jezgro();
    assert.deepEqual(jezgro.informacije("zn", "8").slice(0, 5),
        ["Nacin zapisivanja:", "Znak a apsolutna vrednost", "Velicina = 8 BITA", "Min = -127", "Max = 127"]);
    assert.equal(jezgro.poruke().poslednjiKorak.tekst, "Poslednji korak je ispisan.");
    assert.match(jezgro.izracunaj({ zapis: "pk", bita: "8", a: "1", op: "x", b: "1" }).poruka.tekst,
        /^Mogućnost množenja/);
});

test("a setting the page never offers is refused, not guessed", async () => {
    const jezgro = await Jezgro();
    for (const pogresno of [{ zapis: "xx" }, { bita: "64" }, { bita: "08" }, { op: "*" }]) {
        const zadatak = { zapis: "zn", bita: "8", a: "1", op: "x", b: "1", ...pogresno };
        assert.throws(() => jezgro.izracunaj(zadatak), TypeError);
    }
    for (const format of ["pdf", "xlsx"]) {
        assert.throws(() => jezgro.zapisi(format, { zapis: "zn", bita: "8", a: "1", op: "x", b: "1" }, -1),
            TypeError);
    }
});

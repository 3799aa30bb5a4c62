// The exam sheets the command line writes as HTML (-f html), blank and key,
// printed as Chromium prints them and read back from the PDF: on A4, and
// each task's title, panel and table on one page where they fit on one.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { aritmetika } from "./okolina.mjs";
import { NovaStrana, Pregledac } from "./pregledac.mjs";

Pregledac();

function Program(argumenti) {
    return execFileSync(aritmetika(), argumenti, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } })
        .toString("utf8");
}

// Each task of the sheet: its title and how many rows its table has, as
// the TSV of the same call gives them.
function Zadaci(argumenti) {
    const zadaci = [];
    for (const linija of Program([...argumenti, "-f", "tsv"]).split("\n")) {
        if (/^Zadatak \d+ \(/.test(linija)) {
            zadaci.push({ naslov: linija, redova: 0 });
        } else if (/^\d+\t/.test(linija) && zadaci.length > 0) {
            zadaci.at(-1).redova += 1;
        }
    }
    return zadaci;
}

// The sheet printed: its pages' text and their size in points.
async function Odstampano(argumenti) {
    const fascikla = mkdtempSync(path.join(os.tmpdir(), "aritmetika-list-"));
    try {
        const html = path.join(fascikla, "list.html");
        const pdf = path.join(fascikla, "list.pdf");
        writeFileSync(html, Program([...argumenti, "-f", "html"]));
        const strana = await NovaStrana();
        await strana.goto(pathToFileURL(html).href);
        await strana.pdf({ path: pdf, preferCSSPageSize: true });
        await strana.close();
        const strane = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString("utf8").split("\f")
            .filter((tekst) => tekst.trim() !== "");
        const velicina = execFileSync("pdfinfo", [pdf]).toString("utf8").match(/Page size:\s+([\d.]+) x ([\d.]+)/);
        return { strane, sirina: Math.round(Number(velicina[1])), visina: Math.round(Number(velicina[2])) };
    } finally {
        rmSync(fascikla, { recursive: true, force: true });
    }
}

// For each title on a page, the row numbers that follow it there.
function RedoviPoNaslovu(strane) {
    const nadjeni = new Map();
    strane.forEach((strana, broj) => {
        let trenutni;
        for (const linija of strana.split("\n")) {
            const naslov = linija.match(/Zadatak \d+ \([^)]*\)/);
            if (naslov) {
                trenutni = { strana: broj + 1, redovi: [] };
                nadjeni.set(naslov[0], trenutni);
            } else if (trenutni && /^\s*\d+(\s|$)/.test(linija)) {
                trenutni.redovi.push(Number(linija.trim().split(/\s+/)[0]));
            }
        }
    });
    return nadjeni;
}

test("an exam sheet, blank or key, prints on A4 with each task's table on the page of its title", async () => {
    for (const zapis of ["zn", "pk"]) {
        for (const bita of ["4", "8"]) {
            for (const prazan of [true, false]) {
                const argumenti = ["--zadaci", "5", "--seme", "2023/0123", "-z", zapis, "-b", bita,
                    ...(prazan ? ["--prazan"] : [])];
                const ime = argumenti.join(" ");
                const { strane, sirina, visina } = await Odstampano(argumenti);
                // A4 is 595 x 842 points.
                assert.deepEqual([sirina, visina], [595, 842], ime);
                const nadjeni = RedoviPoNaslovu(strane);
                for (const { naslov, redova } of Zadaci(argumenti)) {
                    const nadjen = nadjeni.get(naslov);
                    assert.ok(nadjen, `${ime}: ${naslov} is not printed`);
                    assert.deepEqual(nadjen.redovi, [...Array(redova).keys()],
                        `${ime}: ${naslov}, page ${nadjen.strana}`);
                }
                if (prazan) {
                    // The name line is on the first task's page.
                    assert.match(strane[0], /Ime i prezime:/, ime);
                    assert.match(strane[0], /Zadatak 1 \(/, ime);
                }
            }
        }
    }
});

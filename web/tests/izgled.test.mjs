// The page's layout where it matters most: under a thumb on a phone, the
// exercise's row within the screen, and on paper the whole procedure.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { Otvori, Pregledac, Telefon } from "./pregledac.mjs";

Pregledac();

// Every control shown that is under 44 px either way, or a field whose
// text is under 16 px, as "id: width x height, font".
function PremaleKontrole(strana) {
    return strana.evaluate(() => Array.from(document.querySelectorAll("button, select, input"))
        .filter((kontrola) => kontrola.getClientRects().length > 0)
        .map((kontrola) => {
            const okvir = kontrola.getBoundingClientRect();
            const slova = parseFloat(getComputedStyle(kontrola).fontSize);
            const polje = kontrola.localName !== "button";
            return okvir.width < 44 || okvir.height < 44 || (polje && slova < 16)
                ? `${kontrola.id || kontrola.textContent}: ${okvir.width} x ${okvir.height}, ${slova}px` : "";
        })
        .filter((opis) => opis !== ""));
}

test("on a phone every control is a thumb's size, no field's text is under 16 px, in every language", async () => {
    for (const jezik of ["sr-Latn", "en", "sr-Cyrl"]) {
        for (const ispis of ["koraci", "vezba"]) {
            const strana = await Otvori({ zapis: "zn", bita: "8", a: "5", op: "x", b: "-3", ispis, jezik }, Telefon);
            assert.deepEqual(await PremaleKontrole(strana), [], `${jezik} ${ispis}`);
            // The longer English labels and the Cyrillic ones still fit the screen.
            assert.equal(await strana.evaluate(() => document.documentElement.scrollWidth), Telefon.sirina,
                `${jezik} ${ispis}`);
            await strana.close();
        }
    }
});

// The row being filled, each field focused in turn as a student goes: the
// ones outside the table's box, or with the row's number out of view.
function IzvanVidokruga(strana) {
    return strana.evaluate(() => {
        const omot = document.getElementById("OmotTabele").getBoundingClientRect();
        const unutra = (okvir) => okvir.left >= omot.left && okvir.right <= omot.right &&
            okvir.right <= window.innerWidth;
        const red = document.querySelector("tr.unos");
        const izvan = [];
        for (const kontrola of red.querySelectorAll("input, select")) {
            kontrola.focus();
            if (!unutra(kontrola.getBoundingClientRect()) || !unutra(red.cells[0].getBoundingClientRect())) {
                izvan.push(kontrola.id);
            }
        }
        return izvan;
    });
}

test("the row being filled is within a phone's screen at every width, with its number", async () => {
    for (const bita of ["4", "8", "16", "32"]) {
        for (const [zapis, op] of [["zn", "x"], ["pk", "/"]]) {
            const strana = await Otvori({ zapis, bita, a: "5", op, b: "-3", ispis: "vezba" }, Telefon);
            assert.deepEqual(await IzvanVidokruga(strana), [], `${zapis} ${op} ${bita}`);
            await strana.close();
        }
    }
});

test("at a desktop's width the 32-bit row being filled is whole", async () => {
    for (const sirina of [1366, 1920]) {
        for (const [zapis, op] of [["zn", "x"], ["zn", "mod"], ["pk", "/"]]) {
            const strana = await Otvori({ zapis, bita: "32", a: "5", op, b: "-3", ispis: "vezba" }, { sirina });
            assert.deepEqual(await IzvanVidokruga(strana), [], `${zapis} ${op}, ${sirina} px`);
            assert.equal(await strana.$eval("#OmotTabele", (omot) => omot.scrollWidth <= omot.clientWidth), true);
            await strana.close();
        }
    }
});

// The task printed as Chromium prints it, in the dark scheme, read back
// from the PDF: its pages' text and their sizes in points.
async function Odstampano(parametri) {
    const strana = await Otvori({ ...parametri, ispis: "ceo" }, { sema: "dark" });
    const fascikla = mkdtempSync(path.join(os.tmpdir(), "aritmetika-stampa-"));
    try {
        const pdf = path.join(fascikla, "postupak.pdf");
        await strana.pdf({ path: pdf, preferCSSPageSize: true });
        const redova = await strana.$eval("#Prikaz tbody", (telo) => telo.rows.length);
        await strana.emulateMediaType("print");
        const boje = await strana.evaluate(() => [getComputedStyle(document.body).color,
            getComputedStyle(document.body).backgroundColor]);
        await strana.close();
        const strane = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString("utf8").split("\f")
            .filter((tekst) => tekst.trim() !== "");
        const velicina = execFileSync("pdfinfo", [pdf]).toString("utf8").match(/Page size:\s+([\d.]+) x ([\d.]+)/);
        return { strane, redova, boje, sirina: Number(velicina[1]), visina: Number(velicina[2]) };
    } finally {
        rmSync(fascikla, { recursive: true, force: true });
    }
}

test("printed, every row of a 32-bit division is on landscape A4, with the header on each page", async () => {
    for (const [parametri, polozeno] of [
        [{ zapis: "pk", bita: "32", a: "-2000000000", op: "/", b: "12345" }, true],
        [{ zapis: "zn", bita: "32", a: "-2000000000", op: "x", b: "12345" }, true],
        [{ zapis: "pk", bita: "16", a: "-1000", op: "/", b: "7" }, false]]) {
        const { strane, redova, boje, sirina, visina } = await Odstampano(parametri);
        const ime = `${parametri.zapis} ${parametri.op} ${parametri.bita}`;
        // A4 is 595 x 842 points.
        assert.deepEqual([Math.round(sirina), Math.round(visina)], polozeno ? [842, 595] : [595, 842], ime);
        const brojevi = strane.join("\n").split("\n").map((red) => red.trim().split(/\s+/)[0]);
        const nema = [...Array(redova).keys()].filter((broj) => !brojevi.includes(String(broj)));
        assert.deepEqual(nema, [], ime);
        assert.ok(strane.length > 1, ime);
        for (const strana of strane) {
            assert.match(strana, /^\s*Br\.\s+M\s+.*Komentar\s*$/m, ime);
        }
        // The last column, whole; no control on paper; black on white.
        const tekst = strane.join("\n");
        assert.match(tekst, parametri.op === "/" ? /P0<-[01]/ : /Pomeranje udesno/, ime);
        for (const dugme of ["Kopiraj", "Proveri", "Sledeca", "Broj A", "Tekst"]) {
            assert.ok(!tekst.includes(dugme), `${ime}: ${dugme}`);
        }
        assert.deepEqual(boje, ["rgb(0, 0, 0)", "rgb(255, 255, 255)"], ime);
    }
});

// The page in Debian's chromium, headless, driven by puppeteer-core: the
// task in the address, bad input, stepping, playing, copying and saving,
// each against the command line.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync, mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { KomandnaLinijaNa } from "./moduli.mjs";
import { Jezgro, KomandnaLinija, stranica } from "./okolina.mjs";
import { KaoTsv, Otvori, Pregledac, tekst } from "./pregledac.mjs";

Pregledac();

// Alt and a letter, as a keyboard sends them: chromium takes an access key
// from the character event, which puppeteer's keyboard does not send with Alt.
async function PristupniTaster(strana, slovo) {
    const cdp = await strana.createCDPSession();
    const taster = { modifiers: 1, key: slovo, code: `Key${slovo.toUpperCase()}`,
        windowsVirtualKeyCode: slovo.toUpperCase().charCodeAt(0) };
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...taster });
    await cdp.send("Input.dispatchKeyEvent", { type: "char", ...taster, text: slovo, unmodifiedText: slovo });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...taster });
    await cdp.detach();
}

test("a task in the address fills the form and shows the command line's cells and marks", async () => {
    const zadatak = { zapis: "pk", bita: "16", a: "-1000", op: "/", b: "7" };
    const strana = await Otvori({ ...zadatak, ispis: "ceo" });
    assert.equal(await KaoTsv(strana), KomandnaLinija(zadatak).stdout.toString("utf8"));
    assert.deepEqual(await strana.$eval("#Info", (p) => p.textContent.split("\n")),
        (await Jezgro()).izracunaj(zadatak).panel);
    assert.equal(await strana.$eval("#Operacija", (s) => s.value), "/");
    assert.equal(await tekst(strana, "#IzvrsiOperaciju"), "\\");
    // Every bold character is one the row changed, and every changed one is bold.
    const oznake = await strana.$eval("#Prikaz tbody", (telo) => Array.from(telo.rows).map((red) =>
        Array.from(red.cells).map((celija) => celija.classList.contains("registar") && celija.textContent !== "*"
            ? Array.from(celija.childNodes).map((deo) =>
                (deo.nodeName === "B" ? "1" : "0").repeat(deo.textContent.length)).join("")
            : "")));
    assert.deepEqual(oznake, (await Jezgro()).izracunaj(zadatak).oznake);
    await strana.close();
});

test("values in the address are text, read like typed text", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "16", a: "<img src=x onerror=alert(1)>", op: "x",
        b: "3", ispis: "ceo" });
    assert.equal(await tekst(strana, "#PorukaA"), "A nije pravilno unet!!!");
    assert.equal(await strana.$eval("#A", (polje) => polje.value), "<img src=x onerror=alert(1)>");
    assert.equal(await strana.$$eval("img", (slike) => slike.length), 0);
    await strana.close();

    // A line break inside the number, which a field would drop, still refuses it.
    const druga = await Otvori({ zapis: "zn", bita: "8", a: "1\n2", op: "x", b: "3" });
    assert.equal(await tekst(druga, "#PorukaA"), "A nije pravilno unet!!!");
    await druga.close();

    // Unicode's white space around an operand is let pass, as in the window.
    const treca = await Otvori({ zapis: "zn", bita: "8", a: "\u3000-5\u00A0", op: "x", b: "3" });
    assert.equal(await tekst(treca, "#PorukaA"), "");
    assert.match(await tekst(treca, "#Info"), /^A = -5 binarno 1 0000101\n/);
    await treca.close();
});

test("bad input gets its message beside the field and changes nothing else", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "8", a: "5", op: "x", b: "-3", ispis: "ceo" });
    const pre = await KaoTsv(strana);
    const panel = await tekst(strana, "#Info");
    await strana.click("#A", { clickCount: 3 });
    await strana.keyboard.type("12a");
    await strana.keyboard.press("Enter");
    assert.equal(await tekst(strana, "#PorukaA"), "A nije pravilno unet!!!");
    assert.equal(await strana.$eval("#A", (polje) => polje.getAttribute("aria-invalid")), "true");
    assert.equal(await KaoTsv(strana), pre);
    assert.equal(await tekst(strana, "#Info"), panel);
    assert.equal(await strana.$eval("#A", (polje) => polje.value), "12a");

    // Mending A clears its message; an error of the arithmetic gets its own text.
    await strana.click("#A", { clickCount: 3 });
    await strana.keyboard.type("200");
    assert.equal(await tekst(strana, "#PorukaA"), "");
    await strana.keyboard.press("Enter");
    assert.equal(await tekst(strana, "#PorukaRacuna"),
        "GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!");
    assert.equal(await KaoTsv(strana), pre);

    await strana.click("#B", { clickCount: 3 });
    await strana.keyboard.type("x");
    await strana.click("#A", { clickCount: 3 });
    await strana.keyboard.type("7");
    await strana.keyboard.press("Enter");
    assert.equal(await tekst(strana, "#PorukaB"), "B nije pravilno unet!!!");
    assert.equal(await tekst(strana, "#PorukaRacuna"), "");
    await strana.close();
});

test("two's complement offers no multiplication and says why on the page", async () => {
    const strana = await Otvori();
    await strana.select("#Zapis", "pk");
    assert.equal(await strana.$eval('#Operacija option[value="x"]', (o) => o.disabled), true);
    assert.equal(await strana.$eval("#Operacija", (s) => s.value), "/");
    assert.equal(await tekst(strana, "#Obavestenje"), (await Jezgro()).poruke().mnozenjeUPotpunomKomplementu.tekst);
    assert.match(await tekst(strana, "#OsnovnaInformacije"), /Min = -128\nMax = 127/);
    // The address follows the form.
    assert.match(await strana.evaluate(() => location.search), /zapis=pk.*op=%2F/);
    await strana.close();
});

test("the algorithms come in the address and in the form and run the command line's procedures", async () => {
    const but = { zapis: "pk", bita: "8", a: "-100", op: "x", b: "7" };
    const strana = await Otvori({ ...but, but: "da", ispis: "ceo" });
    assert.equal(await KaoTsv(strana), KomandnaLinijaNa("sr-Latn", but, "tsv", ["--but"]).stdout);
    assert.equal(await strana.$eval("#But", (izbor) => izbor.checked), true);
    assert.equal(await strana.$eval("#BezRestauracije", (izbor) => izbor.disabled), true);
    assert.equal(await strana.$eval("#Obavestenje", (p) => p.hidden), true);
    assert.match(await tekst(strana, "#OsnovnaInformacije"), /X\(množenje\)/);
    assert.match(await strana.evaluate(() => location.search), /but=da/);
    // Unchecked under its product, division takes its place with the notice.
    await strana.click("#But");
    assert.equal(await strana.$eval("#Operacija", (s) => s.value), "/");
    assert.equal(await tekst(strana, "#Obavestenje"), (await Jezgro()).poruke().mnozenjeUPotpunomKomplementu.tekst);
    assert.doesNotMatch(await strana.evaluate(() => location.search), /but=/);
    await strana.close();

    const bez = { zapis: "zn", bita: "8", a: "-100", op: "mod", b: "7" };
    const druga = await Otvori({ ...bez, "bez-restauracije": "DA" });
    assert.equal(await KaoTsv(druga), KomandnaLinijaNa("sr-Latn", bez, "tsv", ["--bez-restauracije"]).stdout);
    assert.match(await druga.evaluate(() => location.search), /bez-restauracije=da/);
    // Unchecked, the table's rows go: another procedure is in force.
    await druga.click("#BezRestauracije");
    assert.equal(await druga.$eval("#Prikaz tbody", (telo) => telo.rows.length), 0);
    await druga.close();

    // As on the command line, each belongs to one representation.
    for (const [parametri, poruka] of [
        [{ but: "da" }, "Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu."],
        [{ zapis: "pk", "bez-restauracije": "da" },
            "Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti."],
        [{ zapis: "pk", but: "ne" }, 'Nepoznata vrednost "ne" za but; dozvoljena je samo da.'],
    ]) {
        const odbijena = await Otvori({ a: "5", b: "3", ...parametri });
        assert.equal(await tekst(odbijena, "#PorukaRacuna"), poruka);
        assert.equal(await odbijena.$eval("#Prikaz tbody", (telo) => telo.rows.length), 0);
        await odbijena.close();
    }
});

test("step, back and play, with the counter and the notice after the last row", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "koraci" });
    const redova = () => strana.$eval("#Prikaz tbody", (telo) => telo.rows.length);
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 0 od 6");
    assert.equal(await redova(), 1);
    await strana.click("#Sledeca");
    await strana.click("#Sledeca");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 2 od 6");
    await strana.click("#Prethodna");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 1 od 6");
    assert.equal(await redova(), 2);
    // The access keys of the window's buttons: next, back, next.
    await strana.focus("#A");
    await PristupniTaster(strana, "s");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 2 od 6");
    await PristupniTaster(strana, "p");
    await PristupniTaster(strana, "s");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 2 od 6");

    await strana.click("#Pusti");
    assert.equal(await tekst(strana, "#Pusti"), "Zaustavi");
    await strana.waitForFunction(() => document.getElementById("BrojacKoraka").textContent === "Korak 4 od 6",
        { timeout: 3000 });
    await strana.click("#Pusti");
    assert.equal(await tekst(strana, "#Pusti"), "Pusti");
    const zaustavljen = await tekst(strana, "#BrojacKoraka");
    await new Promise((kraj) => setTimeout(kraj, 900));
    assert.equal(await tekst(strana, "#BrojacKoraka"), zaustavljen);

    await strana.click("#Pusti");
    await strana.waitForFunction(() => document.getElementById("BrojacKoraka").textContent === "Korak 6 od 6",
        { timeout: 4000 });
    assert.equal(await tekst(strana, "#PoslednjiKorak"), "Poslednji korak je ispisan.");
    assert.equal(await strana.$eval("#Sledeca", (d) => d.disabled), true);
    assert.equal(await strana.$eval("#Pusti", (d) => d.disabled), true);
    assert.equal(await tekst(strana, "#Pusti"), "Pusti");
    assert.equal(await KaoTsv(strana),
        KomandnaLinija({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" }).stdout.toString("utf8"));
    await strana.close();
});

test("every download's bytes are the command line's output, under the window's name outside Serbian Latin", async () => {
    const zadatak = { zapis: "zn", bita: "8", a: "-100", op: "mod", b: "7" };
    // Serbian Latin keeps the page's own name.
    for (const [jezik, ime] of [[undefined, "postupak"], ["en", "remainder_sm_8b_-100_7"],
        ["sr-Cyrl", "модуо_зн_8б_-100_7"]]) {
        const strana = await Otvori({ ...zadatak, ispis: "ceo", ...(jezik ? { jezik } : {}) });
        const fascikla = mkdtempSync(path.join(os.tmpdir(), "aritmetika-preuzeto-"));
        try {
            const cdp = await strana.createCDPSession();
            await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: fascikla });
            const formati = { tekst: "txt", tsv: "tsv", csv: "csv", md: "md", html: "html", tex: "tex" };
            for (const [format, nastavak] of Object.entries(formati)) {
                await strana.click(`#Sacuvaj button[data-format="${format}"]`);
                const datoteka = path.join(fascikla, `${ime}.${nastavak}`);
                const pocetak = Date.now();
                while (!readdirSync(fascikla).includes(`${ime}.${nastavak}`) && Date.now() - pocetak < 5000) {
                    await new Promise((kraj) => setTimeout(kraj, 50));
                }
                assert.ok(readFileSync(datoteka).equals(KomandnaLinija(zadatak, format, jezik).stdout),
                    `${jezik} ${format}`);
            }
        } finally {
            rmSync(fascikla, { recursive: true, force: true });
        }
        await strana.close();
    }
});

test("copying puts the shown rows as TSV and as an HTML table", async () => {
    const zadatak = { zapis: "pk", bita: "8", a: "-100", op: "/", b: "7" };
    const strana = await Otvori({ ...zadatak, ispis: "koraci" });
    await strana.click("#Sledeca");
    // The clipboard itself needs a user's permission; what goes to it is caught here.
    await strana.evaluate(() => {
        window.kopirano = {};
        navigator.clipboard.write = async (stavke) => {
            for (const vrsta of stavke[0].types) {
                window.kopirano[vrsta] = await (await stavke[0].getType(vrsta)).text();
            }
        };
    });
    await strana.click("#Kopiraj");
    await strana.waitForFunction(() => window.kopirano["text/plain"] !== undefined);
    const kopirano = await strana.evaluate(() => window.kopirano);
    const jezgro = await Jezgro();
    assert.equal(kopirano["text/plain"], jezgro.zapisi("tsv", zadatak, 2).tekst);
    assert.equal(kopirano["text/plain"].split("\n").length, 4);
    assert.equal(kopirano["text/html"], jezgro.zapisi("tabela", zadatak, 2).tekst);
    assert.equal(await tekst(strana, "#PorukaIzvoza"), "Kopirano.");
    await strana.close();
});

test("the page is small and shows a 32-bit task from its address quickly", async () => {
    const fascikla = path.dirname(stranica());
    const bajtova = readdirSync(fascikla).reduce((zbir, ime) => zbir + statSync(path.join(fascikla, ime)).size, 0);
    const strana = await Otvori({ zapis: "pk", bita: "32", a: "-2000000000", op: "/", b: "12345", ispis: "ceo" });
    const ms = await strana.evaluate(() => performance.getEntriesByName("zadatak-iz-adrese")[0].startTime);
    assert.equal(await strana.$eval("#Prikaz tbody", (telo) => telo.rows.length), 98);
    console.log(`the page's files: ${bajtova} bytes; from opening the page to the table of ` +
        `-2000000000 / 12345 (32 bits, two's complement): ${ms.toFixed(0)} ms`);
    assert.ok(bajtova <= 400 * 1024, `${bajtova} bytes`);
    await strana.close();
});

test("the exercise: a row wrong and right, hints, rows shown, and the summary", async () => {
    const zadatak = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" };
    const jezgro = await Jezgro();
    const strana = await Otvori({ ...zadatak, ispis: "vezba" });
    const redova = () => strana.$eval("#Prikaz tbody", (telo) => telo.rows.length);
    const upisi = async (vrednosti, komentar) => {
        for (const [ime, vrednost] of Object.entries(vrednosti)) {
            await strana.click(`#Unos${ime}`, { clickCount: 3 });
            await strana.keyboard.type(vrednost);
        }
        await strana.select("#UnosKomentar", komentar);
    };
    // Row 0 and the row to fill in; the result waits, nothing can be taken away.
    assert.equal(await redova(), 2);
    assert.equal((await tekst(strana, "#Info")).split("\n").length, 2);
    assert.equal(await strana.$eval("#Kopiraj", (d) => d.disabled), true);
    // M stands as text; the counter says which step is asked.
    assert.equal(await strana.$("#UnosM"), null);
    assert.equal(await strana.$eval("#Prikaz tbody tr:nth-child(2)", (red) => red.cells[1].textContent), "101");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosC");
    assert.equal(await tekst(strana, "#BrojacVezbe"), "Korak 1 od 6");
    assert.deepEqual(await strana.$$eval("#UnosKomentar option", (o) => o.map((x) => x.value)),
        ["", ...jezgro.vezba(zadatak).komentari]);

    // Row 0 again where row 1 adds M to A: the checker's slip, and A's wrong bits marked.
    await upisi({ C: "0", A: "000", P: "011" }, "Bez akcije");
    await strana.click("#Proveri");
    const provera = jezgro.proveri(zadatak, 1, { registri: ["101", "0", "000", "011"], komentar: "Bez akcije" },
        undefined);
    assert.ok(provera.poruka !== "");
    assert.equal(await tekst(strana, "#PorukaVezbe"),
        `Netačno. Pogrešan je A (bitovi 2 i 0). Komentar nije tačan. ${provera.poruka}`);
    assert.equal(await tekst(strana, "#PorukaVezbe"), provera.reci);
    // The focus goes to the first wrong field.
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosA");
    assert.equal(await strana.$eval("#UnosA", (polje) => Array.from(polje.parentElement
        .querySelectorAll(".provera span")).map((z) => (z.classList.contains("pogresno") ? "1" : "0")).join("")),
    provera.pogresniBitovi[2]);

    // Mended, and Enter in the comment checks it: the row joins the table,
    // the next opens.
    await upisi({ A: "101" }, "A = A+M");
    await strana.focus("#UnosKomentar");
    await strana.keyboard.press("Enter");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Tačno.");
    assert.equal(await redova(), 3);
    assert.equal(await tekst(strana, "#BrojacVezbe"), "Korak 2 od 6");
    assert.equal(await strana.$eval("#Prikaz tbody tr:nth-child(2)", (red) => red.cells[5].textContent), "A = A+M");

    // Hints in rising levels; the third shows the row.
    await strana.click("#Savet");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Ovaj korak: Pomeranje udesno, jer se posle " +
        "svakog bita množioca C, A i P pomeraju udesno.");
    await strana.click("#Savet");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Menjaju se: A i P.");
    await strana.click("#Savet");
    assert.equal(await redova(), 4);
    for (let i = 0; i < 4; ++i) {
        await strana.click("#PokaziRed");
    }
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Vežba je gotova: 6 koraka, tačnih iz prvog " +
        "pokušaja 0, pokušaja 2, saveta 3, pokazanih redova 5. Pogrešno iz prvog pokušaja: red 1.");
    assert.equal(await KaoTsv(strana), KomandnaLinija(zadatak).stdout.toString("utf8"));
    assert.deepEqual((await tekst(strana, "#Info")).split("\n"), jezgro.izracunaj(zadatak).panel);
    assert.equal(await strana.$eval("#Kopiraj", (d) => d.disabled), false);
    assert.equal(await strana.$eval("#Proveri", (d) => d.disabled), true);
    await strana.close();
});

test("the exercise's fields take only bits up to the width, move on with Enter, and name a short one", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "7", op: "/", b: "2", ispis: "vezba" });
    await strana.focus("#UnosA");
    await strana.keyboard.type("1a2*0 101");
    assert.equal(await strana.$eval("#UnosA", (polje) => polje.value), "101");
    await strana.click("#UnosP", { clickCount: 3 });
    await strana.keyboard.type("*");
    assert.equal(await strana.$eval("#UnosP", (polje) => polje.value), "*");
    // Enter moves on, A to P to the comment, and checks nothing; Enter in
    // the comment checks, and the focus goes to the field to mend.
    await strana.$eval("#UnosP", (polje) => { polje.value = "1"; });
    await strana.focus("#UnosA");
    await strana.keyboard.press("Enter");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosP");
    await strana.keyboard.press("Enter");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosKomentar");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "");
    await strana.keyboard.press("Enter");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "P ima 3 bita, upisano je 1.");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosP");
    // Enter and Space on the exercise's buttons press them.
    await strana.focus("#Savet");
    await strana.keyboard.press("Enter");
    assert.ok((await tekst(strana, "#PorukaVezbe")).startsWith("Ovaj korak: "));
    await strana.focus("#PokaziRed");
    await strana.keyboard.press("Space");
    assert.equal(await tekst(strana, "#BrojacVezbe"), "Korak 2 od 6");
    await strana.close();
});

test("a change of settings ends the exercise and leaves the rows to come unseen", async () => {
    const strana = await Otvori({ zapis: "pk", bita: "8", a: "-100", op: "/", b: "7", ispis: "vezba" });
    await strana.click("#PokaziRed");
    await strana.select("#NacinIspisa", "koraci");
    assert.equal(await strana.$("#UnosKomentar"), null);
    assert.equal(await strana.$eval("#Prikaz tbody", (telo) => telo.rows.length), 2);
    assert.equal(await strana.$eval("#Sledeca", (d) => d.disabled), true);
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 1 od 1");
    await strana.close();
});

test("Tab goes through the controls in the window's order", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "koraci" });
    await strana.click("#Sledeca");
    await strana.click("#Sledeca");
    // An edit enables the operation button again, as in the window.
    await strana.click("#A", { clickCount: 3 });
    await strana.keyboard.type("6");
    const redom = [];
    for (let i = 0; i < 6; ++i) {
        await strana.keyboard.press("Tab");
        redom.push(await strana.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(redom, ["IzvrsiOperaciju", "B", "Sledeca", "Prethodna", "Pusti", "OmotTabele"]);
    await strana.close();
});

// The page in English and in Serbian Cyrillic, in chromium: every text a
// student meets (what is shown, the names a screen reader hears, the
// titles and placeholders) is in the language chosen, at each point of a
// task in every mode; the access keys are the window's, none shared in a
// row of buttons; a change of language keeps the task and what is shown,
// and back in Serbian Latin the page is the one it was.
import assert from "node:assert/strict";
import { test } from "node:test";

import { KomandnaLinija } from "./okolina.mjs";
import { KaoTsv, Otvori, Pregledac, tekst } from "./pregledac.mjs";

Pregledac();

// Every text of the page in the document's language as a student meets
// it: the text of each element shown (an option when its list is shown),
// a column's name where the row being filled stacks, and the names,
// titles and placeholders; a text marked in another language (a
// language's own name in the choice of language) is left out.
function TekstoviStrane(strana) {
    return strana.evaluate(() => {
        const jezik = document.documentElement.lang;
        const uJeziku = (element) => (element.closest("[lang]")?.getAttribute("lang") ?? jezik) === jezik;
        const prikazan = (element) => {
            const vidljiv = element.closest("select") ?? element;
            return vidljiv.getClientRects().length > 0 && !vidljiv.closest("[hidden]");
        };
        const tekstovi = [document.title, document.querySelector('meta[name="description"]').content];
        const hodac = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        const elementi = new Set();
        for (let cvor = hodac.nextNode(); cvor !== null; cvor = hodac.nextNode()) {
            if (cvor.textContent.trim() !== "" && !cvor.parentElement.closest("noscript")) {
                elementi.add(cvor.parentElement.localName === "u" ? cvor.parentElement.parentElement
                    : cvor.parentElement);
            }
        }
        for (const element of elementi) {
            if (prikazan(element) && uJeziku(element)) {
                tekstovi.push(element.textContent);
            }
        }
        for (const element of document.querySelectorAll("[aria-label], [title], [placeholder], [data-ime]")) {
            if (prikazan(element) && uJeziku(element)) {
                for (const ime of ["aria-label", "title", "placeholder", "data-ime"]) {
                    tekstovi.push(element.getAttribute(ime) ?? "");
                }
            }
        }
        return tekstovi.filter((t) => t.trim() !== "");
    });
}

// Serbian words the page and the core write; none may stand in English.
const SrpskeReci = new Set(`Broj Zapis Velicina Veličina Operacija Množenje Mnozenje Deljenje Moduo Način Nacin
    ispisa Ceo postupak Postupak Korak korak Vežba Sledeca Prethodna Pusti Zaustavi Proveri Savet Pokaži red
    Red redova Kopiraj Kopirano Sačuvaj Tekst Znak Asolutna apsolutna Vrednost vrednost Potpuni potpuni Komplement
    komplement bita bitova bitovi Jezik Izračunaj množenje deljenje ostatak Operandi rezultat Rezultat binarno
    Komentar komentar Br Pocetno stanje Pomeranje udesno ulevo Oduzimanje oduzimanje Bez akcije Obaveštenje
    zapisivanja Dozvoljene operacije moduo ili od je su se nije i Tačno Netačno Pogrešni Pogrešan jer Ovaj
    Menjaju nijedan registar Mogućnost biće dodata GRESKA uspesno neuspesno Poslednji ispisan pravilno unet
    gotova celih brojeva BITA`.split(/\s+/));

// Latin letters in Cyrillic only for the names that are written so in
// every language: formats, the register's "mod", the technologies named.
const LatinicaUCirilici = new Set(["TSV", "CSV", "Markdown", "HTML", "LaTeX", "txt", "tsv", "csv", "md", "html",
    "tex", "mod", "X", "JavaScript", "WebAssembly"]);

// The words of the texts that do not belong in the language.
function Strane(tekstovi, jezik) {
    const strane = [];
    for (const tekst of tekstovi) {
        for (const rec of tekst.split(/[^\p{L}]+/u).filter((r) => r !== "")) {
            const latinica = /\p{Script=Latin}/u.test(rec);
            const los = jezik === "en" ? SrpskeReci.has(rec) || /[čćšžđ]/i.test(rec)
                : latinica && (rec.length > 1 || /[čćšžđ]/i.test(rec)) && !LatinicaUCirilici.has(rec);
            if (los) {
                strane.push(`${rec} in "${tekst.slice(0, 50)}"`);
            }
        }
    }
    return [...new Set(strane)];
}

async function Upisi(strana, birac, vrednost) {
    await strana.click(birac, { clickCount: 3 });
    await strana.keyboard.type(vrednost);
}

async function Proveri(strana, jezik, kada) {
    assert.equal(await strana.evaluate(() => document.documentElement.lang), jezik);
    assert.deepEqual(Strane(await TekstoviStrane(strana), jezik), [], `${jezik}: ${kada}`);
}

for (const jezik of ["en", "sr-Cyrl"]) {
    test(`every text in ${jezik}, at each point of a task in every mode`, async () => {
        const strana = await Otvori({ jezik });
        await Proveri(strana, jezik, "opened");
        // A run in sign and magnitude, then a message beside a field.
        await Upisi(strana, "#A", "-100");
        await Upisi(strana, "#B", "7");
        await strana.keyboard.press("Enter");
        await Proveri(strana, jezik, "a multiplication");
        await Upisi(strana, "#A", "12a");
        await strana.keyboard.press("Enter");
        assert.notEqual(await tekst(strana, "#PorukaA"), "");
        await Proveri(strana, jezik, "a wrong A");
        await Upisi(strana, "#A", "300");
        await strana.keyboard.press("Enter");
        assert.notEqual(await tekst(strana, "#PorukaRacuna"), "");
        await Proveri(strana, jezik, "an error of the arithmetic");
        await strana.close();

        // Two's complement, step by step: the notice, playing, the last step, copying.
        const koraci = await Otvori({ jezik, zapis: "pk", bita: "4", a: "-7", op: "/", b: "2", ispis: "koraci" });
        await koraci.click("#Pusti");
        await Proveri(koraci, jezik, "playing");
        await koraci.waitForFunction(() => document.getElementById("PoslednjiKorak").textContent !== "",
            { timeout: 10000 });
        await koraci.evaluate(() => {
            navigator.clipboard.write = async () => {};
        });
        await koraci.click("#Kopiraj");
        await koraci.waitForFunction(() => document.getElementById("PorukaIzvoza").textContent !== "");
        await Proveri(koraci, jezik, "the last step, copied");
        await koraci.close();

        // The exercise: a wrong row, both hints, the rest shown, the summary.
        const vezba = await Otvori({ jezik, zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "vezba" });
        await Proveri(vezba, jezik, "the exercise opened");
        await Upisi(vezba, "#UnosA", "1");
        await vezba.click("#Proveri");
        await Proveri(vezba, jezik, "a field too short");
        for (const [ime, vrednost] of Object.entries({ C: "0", A: "000", P: "010" })) {
            await Upisi(vezba, `#Unos${ime}`, vrednost);
        }
        await vezba.select("#UnosKomentar", await vezba.$eval("#UnosKomentar", (s) => s.options[1].value));
        await vezba.click("#Proveri");
        await Proveri(vezba, jezik, "a wrong row");
        await vezba.click("#Savet");
        await Proveri(vezba, jezik, "the first hint");
        await vezba.click("#Savet");
        await Proveri(vezba, jezik, "the second hint");
        while (!(await vezba.$eval("#PokaziRed", (d) => d.disabled))) {
            await vezba.click("#PokaziRed");
        }
        await Proveri(vezba, jezik, "the summary");
        await vezba.close();
    });
}

// The access keys of the buttons shown, as [key, the underlined letter].
function Tasteri(strana) {
    return strana.$$eval("button", (dugmad) => dugmad
        .filter((dugme) => dugme.getClientRects().length > 0 && dugme.accessKey !== "")
        .map((dugme) => [dugme.accessKey, dugme.querySelector("u")?.textContent.toLowerCase() ?? ""]));
}

test("the access keys are the window's in each language, none shared among the buttons shown", async () => {
    const tasteri = {
        "sr-Latn": { koraci: "spu", pusta: "spz", vezba: "vsk" },
        en: { koraci: "npl", pusta: "nps", vezba: "cir" },
        "sr-Cyrl": { koraci: "спу", pusta: "спз", vezba: "вск" },
    };
    for (const [jezik, ocekivani] of Object.entries(tasteri)) {
        const zadatak = { jezik, zapis: "zn", bita: "8", a: "-100", op: "/", b: "7" };
        const koraci = await Otvori({ ...zadatak, ispis: "koraci" });
        const stanja = { koraci: await Tasteri(koraci) };
        await koraci.click("#Pusti");
        stanja.pusta = await Tasteri(koraci);
        await koraci.close();
        const vezba = await Otvori({ ...zadatak, ispis: "vezba" });
        stanja.vezba = await Tasteri(vezba);
        await vezba.close();
        for (const [stanje, parovi] of Object.entries(stanja)) {
            assert.equal(parovi.map(([taster]) => taster).join(""), ocekivani[stanje], `${jezik} ${stanje}`);
            assert.equal(new Set(parovi.map(([taster]) => taster)).size, parovi.length, `${jezik} ${stanje}`);
            for (const [taster, podvuceno] of parovi) {
                assert.equal(taster, podvuceno, `${jezik} ${stanje}`);
            }
        }
    }
});

// Alt and a key, as a keyboard of the layout sends them: chromium takes an
// access key from the character event.
async function AltI(strana, kod, slovo) {
    const cdp = await strana.createCDPSession();
    const taster = { modifiers: 1, key: slovo, code: kod,
        windowsVirtualKeyCode: kod.slice(3).charCodeAt(0) };
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...taster });
    await cdp.send("Input.dispatchKeyEvent", { type: "char", ...taster, text: slovo, unmodifiedText: slovo });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...taster });
    await cdp.detach();
}

test("the access keys answer from the keyboard; in Cyrillic also the Latin letter on the same key", async () => {
    const zadatak = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "koraci" };
    const en = await Otvori({ ...zadatak, jezik: "en" });
    await en.focus("#A");
    await AltI(en, "KeyN", "n");
    await AltI(en, "KeyN", "n");
    await AltI(en, "KeyP", "p");
    assert.equal(await tekst(en, "#BrojacKoraka"), "Step 1 of 6");
    await en.close();
    const cirilica = await Otvori({ ...zadatak, jezik: "sr-Cyrl" });
    await cirilica.focus("#A");
    // A Cyrillic layout's letter, then the Latin layout's on the same keys.
    await AltI(cirilica, "KeyS", "с");
    await AltI(cirilica, "KeyS", "s");
    await AltI(cirilica, "KeyS", "s");
    await AltI(cirilica, "KeyP", "p");
    assert.equal(await tekst(cirilica, "#BrojacKoraka"), "Корак 2 од 6");
    // Nothing typed into the field the focus was in.
    assert.equal(await cirilica.$eval("#A", (polje) => polje.value), "5");
    await cirilica.close();
});

// The page as a person sees it, for comparing two states of it: the
// document's markup and the values of its controls.
function Stanje(strana) {
    return strana.evaluate(() => ({
        html: document.documentElement.outerHTML,
        vrednosti: Array.from(document.querySelectorAll("input, select")).map((k) => `${k.id}=${k.value}`),
    }));
}

test("a change of language keeps the task and what is shown; Serbian Latin comes back as it was", async () => {
    const zadatak = { zapis: "pk", bita: "8", a: "-100", op: "/", b: "7" };
    const strana = await Otvori({ ...zadatak, ispis: "koraci" });
    for (let i = 0; i < 3; ++i) {
        await strana.click("#Sledeca");
    }
    const latinica = await Stanje(strana);
    await strana.select("#Jezik", "en");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Step 3 of 25");
    assert.equal(await strana.evaluate(() => document.documentElement.lang), "en");
    const tsv = KomandnaLinija(zadatak, "tsv", "en").stdout.toString("utf8").split("\n");
    assert.equal(await KaoTsv(strana), `${tsv.slice(0, 5).join("\n")}\n`);
    // The address names the language beside the task; the steps go on.
    const adresa = new URLSearchParams(await strana.evaluate(() => location.search));
    assert.deepEqual(Object.fromEntries(adresa), { ...zadatak, ispis: "koraci", jezik: "en" });
    await strana.click("#Sledeca");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Step 4 of 25");
    await strana.click("#Prethodna");
    await strana.select("#Jezik", "sr-Cyrl");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Корак 3 од 25");
    await strana.select("#Jezik", "sr-Latn");
    assert.deepEqual(await Stanje(strana), latinica);
    assert.equal(new URLSearchParams(await strana.evaluate(() => location.search)).get("jezik"), null);
    await strana.close();
});

test("in the middle of the exercise a change of language keeps the row being filled", async () => {
    const zadatak = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" };
    const strana = await Otvori({ ...zadatak, ispis: "vezba" });
    await strana.click("#PokaziRed");
    // Row 2 shifts C, A and P right; A is written wrong, the comment chosen right.
    for (const [ime, vrednost] of Object.entries({ C: "0", A: "111", P: "101" })) {
        await Upisi(strana, `#Unos${ime}`, vrednost);
    }
    await strana.select("#UnosKomentar", "Pomeranje udesno");
    await strana.click("#Proveri");
    assert.match(await tekst(strana, "#PorukaVezbe"), /^Netačno\. Pogrešan je A /);
    const latinica = await Stanje(strana);
    await strana.select("#Jezik", "en");
    assert.match(await tekst(strana, "#PorukaVezbe"), /^Wrong\. Wrong register: A /);
    assert.equal(await tekst(strana, "#BrojacVezbe"), "Step 2 of 6");
    assert.deepEqual(await strana.$$eval("tr.unos input", (polja) => polja.map((p) => p.value)), ["0", "111", "101"]);
    // The comment chosen stays, said in the language.
    assert.equal(await strana.$eval("#UnosKomentar", (s) => s.options[s.selectedIndex].text), "Shift right");
    assert.equal(await strana.$eval("#UnosA", (p) => p.getAttribute("aria-label")), "Row 2, A, 3 bits");
    await strana.select("#Jezik", "sr-Latn");
    assert.deepEqual(await Stanje(strana), latinica);
    // In English the row is mended and checked as in Serbian.
    await strana.select("#Jezik", "en");
    await Upisi(strana, "#UnosA", "010");
    await strana.click("#Proveri");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Right.");
    assert.equal(await tekst(strana, "#BrojacVezbe"), "Step 3 of 6");
    await strana.close();
});

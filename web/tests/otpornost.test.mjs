// The page reads a link as the command line reads its arguments and says
// so when it cannot: a value refused with the command line's message, a
// core that cannot start, a browser without the Clipboard API.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import http from "node:http";
import path from "node:path";
import { test } from "node:test";

import { Jezgro, KomandnaLinija, stranica } from "./okolina.mjs";
import { Adresa, KaoTsv, NovaStrana, Otvori, Pregledac, StranaBezProvere, tekst } from "./pregledac.mjs";

Pregledac();

const redovaTabele = (strana) => strana.$eval("#Prikaz tbody", (telo) => telo.rows.length);

test("a value the form does not offer is refused with the command line's message", async () => {
    const zadatak = { zapis: "zn", bita: "8", a: "100", op: "x", b: "7" };
    const dugacka = "m".repeat(45);
    for (const los of [{ zapis: "pkk" }, { bita: "64" }, { bita: "" }, { op: "+" }, { op: dugacka }]) {
        const strana = await Otvori({ ...zadatak, ispis: "ceo", ...los });
        const upotreba = KomandnaLinija({ ...zadatak, ...los });
        assert.equal(upotreba.status, 2);
        const poruka = upotreba.stderr.toString("utf8").split("\n")[0];
        assert.equal(await tekst(strana, "#PorukaRacuna"), poruka, JSON.stringify(los));
        // Nothing run, and the address as it came, to be mended.
        assert.equal(await redovaTabele(strana), 0);
        assert.equal(await tekst(strana, "#Info"), "");
        assert.equal(await strana.evaluate(() => location.href), Adresa({ ...zadatak, ispis: "ceo", ...los }));
        await strana.close();
    }
    // The way of showing has no option on the command line; its message is said alike.
    const strana = await Otvori({ ...zadatak, ispis: "nista" });
    assert.equal(await tekst(strana, "#PorukaRacuna"),
        'Nepoznat način ispisa "nista"; dozvoljeni su ceo, koraci i vezba.');
    assert.equal(await redovaTabele(strana), 0);
    await strana.close();
});

test("the language from the address as the command line reads -j, its refusals in that language", async () => {
    const zadatak = { zapis: "zn", bita: "8", a: "100", op: "x", b: "7" };
    for (const [jezik, lang] of [["en", "en"], ["EN", "en"], ["sr-cyrl", "sr-Cyrl"], ["sr", "sr-Latn"]]) {
        const strana = await Otvori({ ...zadatak, ispis: "ceo", jezik });
        assert.equal(await strana.evaluate(() => document.documentElement.lang), lang, jezik);
        assert.equal(await strana.$eval("#Jezik", (s) => s.value), lang, jezik);
        assert.equal(await KaoTsv(strana), KomandnaLinija(zadatak, "tsv", jezik).stdout.toString("utf8"), jezik);
        await strana.close();
    }
    // A language the page does not have: the command line's message, in Serbian Latin, nothing run.
    for (const [jezik, los] of [["xx", {}], ["en", { zapis: "pkk" }], ["en", { bita: "64" }],
        ["sr-Cyrl", { op: "+" }]]) {
        const strana = await Otvori({ ...zadatak, ispis: "ceo", ...los, jezik });
        const upotreba = KomandnaLinija({ ...zadatak, ...los }, "tsv", jezik);
        assert.equal(upotreba.status, 2);
        assert.equal(await tekst(strana, "#PorukaRacuna"), upotreba.stderr.toString("utf8").split("\n")[0],
            `${jezik} ${JSON.stringify(los)}`);
        assert.equal(await redovaTabele(strana), 0);
        await strana.close();
    }
    const strana = await Otvori({ ...zadatak, ispis: "nista", jezik: "en" });
    assert.equal(await tekst(strana, "#PorukaRacuna"),
        'Unknown output mode "nista"; use ceo, koraci or vezba.');
    // The message follows a change of language; the address keeps the value to mend.
    await strana.select("#Jezik", "sr-Cyrl");
    assert.equal(await tekst(strana, "#PorukaRacuna"),
        'Непознат начин исписа "nista"; дозвољени су ceo, koraci и vezba.');
    assert.equal(await strana.evaluate(() => location.href),
        Adresa({ ...zadatak, ispis: "nista", jezik: "sr-Cyrl" }));
    await strana.close();
});

test("the operation by any of the command line's signs, the settings in either case", async () => {
    const zadatak = { zapis: "zn", bita: "8", a: "-100", b: "7" };
    for (const [op, vrednost] of [["x", "x"], ["X", "x"], ["*", "x"], ["/", "/"], ["\\", "/"],
        ["mod", "mod"], ["MOD", "mod"], ["%", "mod"]]) {
        const strana = await Otvori({ ...zadatak, op, ispis: "ceo" });
        assert.equal(await KaoTsv(strana), KomandnaLinija({ ...zadatak, op }).stdout.toString("utf8"), op);
        assert.equal(await strana.$eval("#Operacija", (s) => s.value), vrednost);
        // The address is rewritten in the form's own values.
        assert.equal(new URLSearchParams(await strana.evaluate(() => location.search)).get("op"), vrednost);
        await strana.close();
    }
    const strana = await Otvori({ zapis: "PK", bita: "16", a: "-1000", op: "/", b: "7", ispis: "KORACI" });
    assert.equal(await strana.$eval("#Zapis", (s) => s.value), "pk");
    assert.equal(await strana.$eval("#NacinIspisa", (s) => s.value), "koraci");
    assert.equal(await tekst(strana, "#BrojacKoraka"), "Korak 0 od 49");
    await strana.close();

    // Two's complement has no multiplication: the notice, and the division, as in the window.
    const pk = await Otvori({ zapis: "pk", bita: "8", a: "-100", op: "x", b: "7", ispis: "ceo" });
    assert.equal(await tekst(pk, "#PorukaRacuna"), "");
    assert.equal(await pk.$eval("#Operacija", (s) => s.value), "/");
    assert.equal(await tekst(pk, "#Obavestenje"), (await Jezgro()).poruke().mnozenjeUPotpunomKomplementu.tekst);
    assert.equal(await KaoTsv(pk), KomandnaLinija({ zapis: "pk", bita: "8", a: "-100", op: "/", b: "7" })
        .stdout.toString("utf8"));
    await pk.close();
});

// The page as it stands when its core could not start: the reason where the
// form is, every control off, and no submission reloading the page.
async function NijeUcitan(strana, razlog, nijeUcitan = "Program nije učitan: ") {
    await strana.waitForFunction(() => document.documentElement.dataset.spremno === "ne");
    assert.equal(await tekst(strana, "#PorukaRacuna"), `${nijeUcitan}${razlog}`);
    assert.deepEqual(await strana.$eval("#Forma", (forma) => Array.from(forma.elements)
        .filter((kontrola) => !kontrola.disabled).map((kontrola) => kontrola.id)), []);
    await strana.evaluate(() => {
        window.ostaje = true;
        document.getElementById("Forma").requestSubmit();
    });
    await new Promise((kraj) => setTimeout(kraj, 300));
    assert.equal(await strana.evaluate(() => window.ostaje), true);
}

test("a browser without WebAssembly is told so, and the form is off", async () => {
    const strana = await StranaBezProvere();
    await strana.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await strana.goto(Adresa({ zapis: "zn", bita: "8", a: "5", op: "x", b: "3" }));
    await NijeUcitan(strana, "ovaj pregledač ne izvršava WebAssembly.");
    // Said in the language chosen still.
    await strana.select("#Jezik", "en");
    assert.equal(await tekst(strana, "#PorukaRacuna"), "The program did not load: this browser does not run WebAssembly.");
    await strana.close();
    const engleski = await StranaBezProvere();
    await engleski.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await engleski.goto(Adresa({ zapis: "zn", bita: "8", a: "5", op: "x", b: "3", jezik: "en" }));
    await NijeUcitan(engleski, "this browser does not run WebAssembly.", "The program did not load: ");
    await engleski.close();
});

test("a site whose security policy forbids WebAssembly is named as the reason", async () => {
    const fascikla = path.dirname(stranica());
    const server = http.createServer((zahtev, odgovor) => {
        const ime = path.basename(new URL(zahtev.url, "http://x").pathname) || "index.html";
        const vrste = { html: "text/html", css: "text/css", js: "text/javascript" };
        try {
            const sadrzaj = readFileSync(path.join(fascikla, ime));
            odgovor.writeHead(200, { "Content-Type": `${vrste[ime.split(".").pop()]}; charset=utf-8`,
                "Content-Security-Policy": "script-src 'self'" });
            odgovor.end(sadrzaj);
        } catch {
            odgovor.writeHead(404).end();
        }
    });
    await new Promise((spreman) => server.listen(0, "127.0.0.1", spreman));
    try {
        const strana = await StranaBezProvere();
        await strana.goto(`http://127.0.0.1:${server.address().port}/index.html?a=5&b=3`);
        await NijeUcitan(strana,
            "bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly.");
        await strana.close();
    } finally {
        server.close();
    }
});

test("copying without the Clipboard API goes through a selection, and a failure says so in Serbian", async () => {
    const zadatak = { zapis: "pk", bita: "8", a: "-100", op: "/", b: "7" };
    const tsv = (await Jezgro()).zapisi("tsv", zadatak, -1).tekst;
    const strana = await NovaStrana();
    // A site on plain http: no navigator.clipboard at all.
    await strana.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined });
        document.addEventListener("copy", (dogadjaj) => {
            const polje = dogadjaj.target;
            window.kopirano = polje.value.slice(polje.selectionStart, polje.selectionEnd);
        });
    });
    await strana.goto(Adresa({ ...zadatak, ispis: "ceo" }));
    await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
    await strana.click("#Kopiraj");
    await strana.waitForFunction(() => document.getElementById("PorukaIzvoza").textContent !== "");
    assert.equal(await tekst(strana, "#PorukaIzvoza"), "Kopirano.");
    assert.equal(await strana.evaluate(() => window.kopirano), tsv);
    // Nothing is left behind, and the focus is where it was.
    assert.equal(await strana.$$eval("textarea", (polja) => polja.length), 0);
    assert.equal(await strana.evaluate(() => document.activeElement.id), "Kopiraj");

    // The old way refused too.
    await strana.evaluate(() => {
        document.execCommand = () => false;
        document.getElementById("PorukaIzvoza").textContent = "";
    });
    await strana.click("#Kopiraj");
    await strana.waitForFunction(() => document.getElementById("PorukaIzvoza").textContent !== "");
    assert.equal(await tekst(strana, "#PorukaIzvoza"), "Kopiranje nije uspelo.");
    await strana.close();

    // A Clipboard API that refuses, in the engine's English, and no way around it.
    const druga = await Otvori({ ...zadatak, ispis: "ceo" });
    await druga.evaluate(() => {
        navigator.clipboard.write = () => Promise.reject(new DOMException("Write permission denied.",
            "NotAllowedError"));
        document.execCommand = () => false;
    });
    await druga.click("#Kopiraj");
    await druga.waitForFunction(() => document.getElementById("PorukaIzvoza").textContent !== "");
    assert.equal(await tekst(druga, "#PorukaIzvoza"), "Kopiranje nije uspelo.");
    await druga.close();
});

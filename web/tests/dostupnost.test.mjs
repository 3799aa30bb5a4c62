// The page for a screen reader: axe-core finds nothing in any mode, scheme,
// screen or language, at each point of a task; and what a screen reader is told
// after a run, of the operation button and of wrong bits.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

import { Otvori, Pregledac, Telefon, tekst } from "./pregledac.mjs";

const require = createRequire(import.meta.url);
const axe = require.resolve("axe-core/axe.min.js");

Pregledac();

// axe-core's violations on the page as it stands, each as its rule and the
// elements it found.
async function Prekrsaji(strana) {
    if (!(await strana.evaluate(() => typeof window.axe === "object"))) {
        await strana.addScriptTag({ path: axe });
    }
    return strana.evaluate(async () => {
        const { violations } = await window.axe.run(document, {
            resultTypes: ["violations"],
            // Its style sheets would be fetched again, which file:// forbids;
            // the page locks no orientation.
            preload: false,
        });
        return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
}

async function Upisi(strana, birac, vrednost) {
    await strana.click(birac, { clickCount: 3 });
    await strana.keyboard.type(vrednost);
}

// The task run as a student starts it: the operands typed, the button pressed.
async function Izracunaj(strana, a, b) {
    await Upisi(strana, "#A", a);
    await Upisi(strana, "#B", b);
    await strana.click("#IzvrsiOperaciju");
}

// The last step's notice and a wrong row's verdict, in each language.
const Poruke = {
    "sr-Latn": { poslednji: "Poslednji korak je ispisan.", netacno: /^Netačno/ },
    en: { poslednji: "The last step has been shown.", netacno: /^Wrong/ },
    "sr-Cyrl": { poslednji: "Последњи корак је исписан.", netacno: /^Нетачно/ },
};

// Serbian Latin in both schemes; the other languages, whose texts are
// longer or in other letters, in the light one.
const JeziciISeme = [["sr-Latn", "light"], ["sr-Latn", "dark"], ["en", "light"], ["sr-Cyrl", "light"]];

for (const ispis of ["ceo", "koraci", "vezba"]) {
    for (const [jezik, sema] of JeziciISeme) {
        for (const [ime, ekran] of [["desktop", {}], ["phone", Telefon]]) {
            const uJeziku = jezik === "sr-Latn" ? "" : `, ${jezik}`;
            test(`axe-core finds nothing: ${ispis}, ${sema}, ${ime}${uJeziku}`, async () => {
                const strana = await Otvori(jezik === "sr-Latn" ? { ispis } : { ispis, jezik }, { ...ekran, sema });
                const nalazi = {};
                nalazi.pocetak = await Prekrsaji(strana);
                await Izracunaj(strana, "5", "-3");
                nalazi.posleRacuna = await Prekrsaji(strana);
                if (ispis === "koraci") {
                    while (!(await strana.$eval("#Sledeca", (d) => d.disabled))) {
                        await strana.click("#Sledeca");
                    }
                    assert.equal(await tekst(strana, "#PoslednjiKorak"), Poruke[jezik].poslednji);
                }
                if (ispis === "vezba") {
                    await Upisi(strana, "#UnosC", "1");
                    await strana.click("#Proveri");
                    assert.match(await tekst(strana, "#PorukaVezbe"), Poruke[jezik].netacno);
                    nalazi.posleLoseProvere = await Prekrsaji(strana);
                    while (!(await strana.$eval("#PokaziRed", (d) => d.disabled))) {
                        await strana.click("#PokaziRed");
                    }
                }
                nalazi.poslednjiKorak = await Prekrsaji(strana);
                await Upisi(strana, "#A", "12a");
                await strana.keyboard.press("Enter");
                nalazi.posleGreske = await Prekrsaji(strana);
                for (const [kada, prekrsaji] of Object.entries(nalazi)) {
                    assert.deepEqual(prekrsaji, [], kada);
                }
                await strana.close();
            });
        }
    }
}

// The node a screen reader gets for the element.
async function Cvor(strana, birac) {
    const element = await strana.$(birac);
    return strana.accessibility.snapshot({ root: element, interestingOnly: false });
}

test("after a run the focus is on the table, and the button says what it computes", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "8", ispis: "koraci" });
    const imena = [];
    for (const op of ["x", "/", "mod"]) {
        await strana.select("#Operacija", op);
        imena.push((await Cvor(strana, "#IzvrsiOperaciju")).name);
    }
    assert.deepEqual(imena, ["Izračunaj: množenje", "Izračunaj: deljenje", "Izračunaj: ostatak"]);
    // Its text stays the sign.
    assert.equal(await tekst(strana, "#IzvrsiOperaciju"), "mod");

    await Izracunaj(strana, "100", "7");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "OmotTabele");
    assert.equal(await strana.$eval("#IzvrsiOperaciju", (d) => d.disabled), true);
    // The panel is read out when a run fills it.
    const panel = await Cvor(strana, "#Info");
    assert.equal(panel.role, "status");
    assert.match(await tekst(strana, "#Info"), /^A = 100 /);

    // From the keyboard alike; in the exercise, to the first field to fill.
    await strana.select("#NacinIspisa", "vezba");
    await strana.focus("#B");
    await strana.keyboard.press("Enter");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "UnosA");
    await strana.close();
});

test("the exercise's fields are named by row, register and width, as in the window", async () => {
    const imena = async (strana) => {
        const polja = await strana.$$("tr.unos input, tr.unos select");
        return Promise.all(polja.map(async (polje) =>
            (await strana.accessibility.snapshot({ root: polje, interestingOnly: false })).name));
    };
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "vezba" });
    // M stands as text, no field.
    assert.deepEqual(await imena(strana),
        ["Red 1, C, 1 bit", "Red 1, A, 3 bita", "Red 1, P, 3 bita", "Red 1, komentar"]);
    await strana.click("#PokaziRed");
    assert.equal((await imena(strana))[0], "Red 2, C, 1 bit");
    await strana.close();
    const osam = await Otvori({ zapis: "pk", bita: "8", a: "-100", op: "/", b: "7", ispis: "vezba" });
    assert.deepEqual(await imena(osam), ["Red 1, A, 8 bitova", "Red 1, P, 8 bitova", "Red 1, komentar"]);
    await osam.close();
});

test("wrong bits are said in words, in the message and as the field's description", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "vezba" });
    // Row 1 adds M = 101 to A = 000: A is 101, and P (011) stays.
    for (const [ime, vrednost] of Object.entries({ C: "0", A: "000", P: "010" })) {
        await Upisi(strana, `#Unos${ime}`, vrednost);
    }
    await strana.select("#UnosKomentar", "A = A+M");
    await strana.click("#Proveri");
    assert.equal(await tekst(strana, "#PorukaVezbe"), "Netačno. Pogrešni su: A (bitovi 2 i 0) i P (bit 0).");
    assert.equal((await Cvor(strana, "#UnosA")).description, "Pogrešni su bitovi 2 i 0.");
    assert.equal((await Cvor(strana, "#UnosP")).description, "Pogrešan je bit 0.");
    assert.equal((await Cvor(strana, "#UnosC")).description ?? "", "");
    // Typing again takes the marks and the description away.
    await Upisi(strana, "#UnosA", "101");
    assert.equal((await Cvor(strana, "#UnosA")).description ?? "", "");
    await strana.close();
});

// Each step says its new row beside the counter; at the last step, whose
// button disables itself, and when the exercise ends the focus goes to the
// table, never to the page's body.
test("each step says its new row, and the focus never falls to the body", async () => {
    const strana = await Otvori({ zapis: "zn", bita: "4", a: "5", op: "x", b: "-3", ispis: "koraci" });
    assert.equal((await Cvor(strana, "#NajavaKoraka")).role, "status");
    assert.equal(await tekst(strana, "#NajavaKoraka"), "");
    await strana.click("#Sledeca");
    assert.equal(await tekst(strana, "#NajavaKoraka"), "Red 1: M 101, C 0, A 101, P 011, A = A+M.");
    await strana.click("#Sledeca");
    await strana.click("#Prethodna");
    assert.equal(await tekst(strana, "#NajavaKoraka"), "Red 1: M 101, C 0, A 101, P 011, A = A+M.");
    await strana.select("#Jezik", "en");
    assert.equal(await tekst(strana, "#NajavaKoraka"), "Row 1: M 101, C 0, A 101, P 011, A = A+M.");
    await strana.select("#Jezik", "sr-Latn");
    await strana.focus("#Sledeca");
    while (!(await strana.$eval("#Sledeca", (d) => d.disabled))) {
        await strana.keyboard.press("Enter");
    }
    assert.equal(await tekst(strana, "#NajavaKoraka"), "Red 6: M 101, C 0, A 001, P 111, Pomeranje udesno.");
    assert.equal(await strana.evaluate(() => document.activeElement.id), "OmotTabele");

    // The exercise: every row shown, the last one ends it.
    await strana.select("#NacinIspisa", "vezba");
    await strana.click("#IzvrsiOperaciju");
    for (let red = 1; red <= 6; ++red) {
        await strana.focus("#PokaziRed");
        await strana.keyboard.press("Enter");
        if (red < 6) {
            // The row shown is said.
            assert.match(await tekst(strana, "#NajavaKoraka"), new RegExp(`^Red ${red}: M 101, `));
        }
    }
    assert.match(await tekst(strana, "#PorukaVezbe"), /^Vežba je gotova/);
    assert.equal(await strana.evaluate(() => document.activeElement.id), "OmotTabele");
    await strana.close();
});

// The notice about multiplication is said once per switch to two's
// complement: a change of size or operation leaves its text alone.
test("the notice about multiplication is said once per switch to two's complement", async () => {
    const strana = await Otvori();
    await strana.evaluate(() => {
        window.izmeneObavestenja = 0;
        new MutationObserver((izmene) => { window.izmeneObavestenja += izmene.length; })
            .observe(document.getElementById("Obavestenje"), { childList: true, characterData: true, subtree: true });
    });
    await strana.select("#Zapis", "pk");
    const posle = () => strana.evaluate(() => window.izmeneObavestenja);
    const jednom = await posle();
    assert.ok(jednom > 0);
    assert.notEqual(await tekst(strana, "#Obavestenje"), "");
    await strana.select("#Velicina", "16");
    await strana.select("#Operacija", "mod");
    assert.equal(await posle(), jednom);
    await strana.select("#Zapis", "zn");
    await strana.select("#Zapis", "pk");
    assert.ok(await posle() > jednom);
    await strana.close();
});

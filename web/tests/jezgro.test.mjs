// The page's WebAssembly core against the native command line: the same
// report, byte for byte, and the same messages, in each language.
import assert from "node:assert/strict";
import { test } from "node:test";

import { KomandnaLinijaNa, PrevodeceJezgro } from "./moduli.mjs";
import { Jezgro, Opseg } from "./okolina.mjs";

const Jezici = ["sr-Latn", "en", "sr-Cyrl"];

// The core as the page holds it, in the language.
let prevodece;
async function JezgroNa(jezik) {
    prevodece ??= PrevodeceJezgro(await Jezgro());
    return prevodece.NaJeziku(jezik);
}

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

for (const jezik of Jezici) {
    test(`the module's TSV and messages are the command line's, ${jezik}`, async () => {
        const jezgro = await JezgroNa(jezik);
        let uspesnih = 0;
        for (const zadatak of Zadaci()) {
            const opis = JSON.stringify(zadatak);
            const ocekivano = KomandnaLinijaNa(jezik, zadatak);
            const dobijeno = jezgro.zapisi("tsv", zadatak, -1);
            if (ocekivano.status === 0) {
                assert.equal(dobijeno.tekst, ocekivano.stdout, opis);
                ++uspesnih;
            } else {
                assert.equal(ocekivano.status, 1, opis);
                assert.equal(dobijeno.poruka?.tekst, ocekivano.stderr.replace(/\n$/, ""), opis);
                // The page shows the same message, under the window's caption.
                const izracunato = jezgro.izracunaj(zadatak);
                assert.equal(izracunato.poruka?.tekst, dobijeno.poruka.tekst, opis);
                const naslov = (await Jezgro()).izracunaj(zadatak).poruka.naslov;
                assert.equal(izracunato.poruka.naslov, Naslovi[naslov][jezik], opis);
            }
        }
        // The table has to hold runs as well as refusals to mean anything.
        assert.ok(uspesnih > 100, `only ${uspesnih} runs succeeded`);
    });

    test(`every format the module writes is the command line's, ${jezik}`, async () => {
        const jezgro = await JezgroNa(jezik);
        const zadaci = [
            { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" },
            { zapis: "pk", bita: "16", a: "-1000", op: "/", b: "7" },
            { zapis: "zn", bita: "32", a: "-2147483647", op: "mod", b: "65536" },
        ];
        for (const zadatak of zadaci) {
            for (const format of ["tekst", "tsv", "csv", "md", "html", "tex"]) {
                const ocekivano = KomandnaLinijaNa(jezik, zadatak, format);
                assert.equal(ocekivano.status, 0);
                assert.equal(jezgro.zapisi(format, zadatak, -1).tekst, ocekivano.stdout,
                    `${format} ${JSON.stringify(zadatak)}`);
            }
        }
    });
}

// Booth's multiplication and the non-restoring division: the page's choices
// against the command line's --but and --bez-restauracije, every format,
// at every size, the least values and a zero divisor included.
for (const jezik of Jezici) {
    test(`the algorithms' procedures are the command line's, ${jezik}`, async () => {
        const jezgro = await JezgroNa(jezik);
        for (const bita of [4, 8, 16, 32]) {
            const pk = Opseg("pk", bita);
            const zn = Opseg("zn", bita);
            const slucajevi = [
                ...[[pk.najmanji, pk.najmanji], [pk.najmanji, pk.najveci], [3, -2], [-100 % pk.najveci, 7], [0, -1]]
                    .map(([a, b]) => [{ zapis: "pk", op: "x", a, b, but: "da" }, ["--but"]]),
                ...[[zn.najveci, 3], [-4, 3], [7, 2], [zn.najmanji, -1], [5, 0]].flatMap(([a, b]) => ["/", "mod"]
                    .map((op) => [{ zapis: "zn", op, a, b, bezRestauracije: "da" }, ["--bez-restauracije"]])),
            ];
            for (const [delovi, opcije] of slucajevi) {
                const zadatak = { ...delovi, bita: String(bita), a: String(delovi.a), b: String(delovi.b) };
                const opis = JSON.stringify(zadatak);
                for (const format of ["tekst", "tsv", "csv", "md", "html", "tex"]) {
                    const ocekivano = KomandnaLinijaNa(jezik, zadatak, format, opcije);
                    if (ocekivano.status !== 0) {
                        assert.equal(ocekivano.status, 1, opis);
                        assert.equal(jezgro.zapisi(format, zadatak, -1).poruka?.tekst,
                            ocekivano.stderr.replace(/\n$/, ""), opis);
                        continue;
                    }
                    assert.equal(jezgro.zapisi(format, zadatak, -1).tekst, ocekivano.stdout, `${format} ${opis}`);
                }
            }
        }
        // Left unchecked, the page runs what the command line does without
        // the options: two's complement still has no multiplication.
        const bez = { zapis: "pk", bita: "8", a: "3", op: "x", b: "-2", but: "" };
        assert.equal(jezgro.izracunaj(bez).poruka?.tekst,
            KomandnaLinijaNa(jezik, bez, "tsv").stderr.replace(/\n$/, ""));
    });
}

// A message's caption, as the window gives it.
const Naslovi = {
    "Greska Pri unosu broja": { "sr-Latn": "Greska Pri unosu broja", en: "Input error", "sr-Cyrl": "Грешка при уносу броја" },
    "Obaveštenje": { "sr-Latn": "Obaveštenje", en: "Notice", "sr-Cyrl": "Обавештење" },
};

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
    // Each line's words and its number apart, for the page to put together
    // in its language.
    assert.deepEqual(jezgro.informacije("zn", "8", "").slice(0, 5),
        [["Nacin zapisivanja:", ""], ["Znak a apsolutna vrednost", ""], ["Velicina = %1 BITA", "8"],
            ["Min = %1", "-127"], ["Max = %1", "127"]]);
    assert.equal(jezgro.poruke().poslednjiKorak.tekst, "Poslednji korak je ispisan.");
    assert.match(jezgro.izracunaj({ zapis: "pk", bita: "8", a: "1", op: "x", b: "1" }).poruka.tekst,
        /^Mogućnost množenja/);
});

test("a setting the page never offers is refused, not guessed", async () => {
    const jezgro = await Jezgro();
    for (const pogresno of [{ zapis: "xx" }, { bita: "64" }, { bita: "08" }, { op: "*" }, { but: "ne" },
        { bezRestauracije: "1" }]) {
        const zadatak = { zapis: "zn", bita: "8", a: "1", op: "x", b: "1", ...pogresno };
        assert.throws(() => jezgro.izracunaj(zadatak), TypeError);
    }
    for (const format of ["pdf", "xlsx"]) {
        assert.throws(() => jezgro.zapisi(format, { zapis: "zn", bita: "8", a: "1", op: "x", b: "1" }, -1),
            TypeError);
    }
});

// A student's table of the task: each row after row 0 with the registers
// of the row before it, its own number and comment kept.
function ZaostaliRedovi(tsv) {
    const redovi = tsv.replace(/\n$/, "").split("\n").map((red) => red.split("\t"));
    const [zaglavlje, ...postupak] = redovi;
    const registri = (red) => red.slice(1, -1);
    const pomereni = postupak.map((red, i) => i === 0 ? red
        : [red[0], ...registri(postupak[i - 1]), red[red.length - 1]]);
    return { zaglavlje, postupak, tekst: [zaglavlje, ...pomereni].map((red) => red.join("\t")).join("\n") + "\n" };
}

const ZadaciVezbe = [
    { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" },
    { zapis: "zn", bita: "8", a: "-100", op: "/", b: "7" },
    { zapis: "zn", bita: "4", a: "7", op: "mod", b: "2" },
    { zapis: "pk", bita: "8", a: "-100", op: "/", b: "7" },
    { zapis: "pk", bita: "4", a: "-7", op: "mod", b: "2" },
    { zapis: "pk", bita: "32", a: "-2000000000", op: "/", b: "12345" },
    { zapis: "pk", bita: "8", a: "-100", op: "x", b: "7", but: "da" },
    { zapis: "zn", bita: "8", a: "-100", op: "mod", b: "7", bezRestauracije: "da" },
];

// The command line's options for the task's algorithm.
function OpcijeAlgoritma(zadatak) {
    return [...(zadatak.but === "da" ? ["--but"] : []),
        ...(zadatak.bezRestauracije === "da" ? ["--bez-restauracije"] : [])];
}

test("the exercise's slips and its count of right rows are the command line grader's", async () => {
    const { mkdtempSync, writeFileSync, rmSync } = await import("node:fs");
    const { tmpdir } = await import("node:os");
    const path = await import("node:path");
    const fascikla = mkdtempSync(path.join(tmpdir(), "vezba-"));
    try {
        let omaski = 0;
        for (const jezik of Jezici) {
            const jezgro = await JezgroNa(jezik);
            for (const zadatak of ZadaciVezbe) {
                const opis = `${jezik} ${JSON.stringify(zadatak)}`;
                const { zaglavlje, postupak, tekst } = ZaostaliRedovi((await Jezgro()).zapisi("tsv", zadatak, -1).tekst);
                const fajl = path.join(fascikla, "tabela.tsv");
                writeFileSync(fajl, tekst);
                const ocena = KomandnaLinijaNa(jezik, zadatak, null,
                    [...OpcijeAlgoritma(zadatak), "--proveri", fajl, "--objasni"]);
                // Each wrong row's line, then its slip's, indented, where one is known.
                assert.equal(ocena.status, 1, `${opis}: ${ocena.stderr}`);
                const linije = ocena.stdout.replace(/\n$/, "").split("\n");
                const omaske = new Map();
                linije.forEach((linija, i) => {
                    const broj = /^\S+ (\d+)\S* /.exec(linija);
                    if (broj !== null && linije[i + 1]?.startsWith("  ")) {
                        omaske.set(Number(broj[1]), linije[i + 1].slice(2));
                    }
                });
                const vezba = jezgro.vezba(zadatak);
                for (let red = 1; red < postupak.length; ++red) {
                    const prethodni = postupak[red - 1];
                    const provera = jezgro.proveri(zadatak, red, {
                        registri: vezba.imena.map((ime) => prethodni[zaglavlje.indexOf(ime)]),
                        komentar: vezba.komentar[red],
                    });
                    assert.equal(provera.poruka, omaske.get(red) ?? "", `${opis} row ${red}`);
                    omaski += provera.poruka === "" ? 0 : 1;
                }
                // The last line counts the right rows, the noun by the number's plural form.
                const tacnih = /(\d+)/.exec(linije[linije.length - 1])[1];
                assert.equal(linije[linije.length - 1],
                    jezgro.moduli.PrevediBroj("vezba", "Tačno: %1 od %n redova.", postupak.length).replace("%1", tacnih),
                    opis);
            }
        }
        assert.ok(omaski > 20, `only ${omaski} slips named`);
    } finally {
        rmSync(fascikla, { recursive: true, force: true });
    }
});

test("the exercise's comments and reasons in the language, and a comment in it is right", async () => {
    const modul = await Jezgro();
    for (const jezik of ["en", "sr-Cyrl"]) {
        const jezgro = await JezgroNa(jezik);
        for (const zadatak of ZadaciVezbe) {
            const opis = `${jezik} ${JSON.stringify(zadatak)}`;
            const vezba = jezgro.vezba(zadatak);
            const izvorna = modul.vezba(zadatak);
            // Each row's comment is the command line's in that language.
            const tabela = KomandnaLinijaNa(jezik, zadatak, "tsv", OpcijeAlgoritma(zadatak)).stdout
                .replace(/\n$/, "").split("\n").slice(1)
                .map((red) => red.split("\t"));
            assert.deepEqual([...vezba.komentar], tabela.map((red) => red[red.length - 1]), opis);
            // The list offered holds each row's comment as the row shows it.
            izvorna.komentar.forEach((komentar, red) => {
                const i = izvorna.komentari.indexOf(komentar);
                assert.ok(red === 0 || vezba.komentari[i] === vezba.komentar[red], `${opis} ${red}`);
            });
            izvorna.razlog.forEach((razlog, red) => {
                assert.ok(razlog === "" ? vezba.razlog[red] === "" : vezba.razlog[red] !== razlog, `${opis} ${red}`);
            });
            const latinski = modul.zapisi("tsv", zadatak, -1).tekst.split("\n").slice(1).map((red) => red.split("\t"));
            for (let red = 1; red < vezba.komentar.length; ++red) {
                // As the page sends it: M's bits where the row shows "*" for it.
                const registri = izvorna.imena.map((ime, r) => ime === "M" ? vezba.m : latinski[red][r + 1]);
                const proveri = (komentar) => jezgro.proveri(zadatak, red, { registri, komentar });
                const komentar = vezba.komentar[red];
                assert.equal(proveri(komentar).tacan, true, `${opis} ${red}`);
                // Typed in other capitals, blanks and final full stop; or chosen in the
                // other language before a switch; or as the core writes it.
                const otkucan = ` ${komentar.toUpperCase().replace(/ /g, "  ")}`;
                assert.equal(proveri(otkucan.endsWith(".") ? otkucan.slice(0, -1) : `${otkucan}.`).tacan, true,
                    `${opis} ${red}`);
                assert.equal(proveri(izvorna.komentar[red]).tacan, true, `${opis} ${red}`);
                const drugi = jezik === "en" ? "sr-Cyrl" : "en";
                const uDrugom = jezgro.NaJeziku(drugi).vezba(zadatak).komentar[red];
                assert.equal(jezgro.NaJeziku(jezik).proveri(zadatak, red, { registri, komentar: uDrugom }).tacan, true);
                const pogresan = vezba.komentari.find((tekst) => tekst !== komentar);
                assert.equal(proveri(pogresan).komentarTacan, false, `${opis} ${red}`);
                assert.equal(proveri("").komentarTacan, false, `${opis} ${red}`);
            }
        }
    }
    // In Serbian Latin a comment counts only as the core writes it, as before.
    const jezgro = await JezgroNa("sr-Latn");
    const zadatak = ZadaciVezbe[0];
    const registri = ["101", "0", "101", "011"];
    assert.equal(jezgro.proveri(zadatak, 1, { registri, komentar: "A = A+M" }).tacan, true);
    assert.equal(jezgro.proveri(zadatak, 1, { registri, komentar: "a = a+m" }).komentarTacan, false);
});

test("a field shorter than its register, the information panel and the notices, in the language", async () => {
    const zn4 = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" };
    const pk32 = { zapis: "pk", bita: "32", a: "-2000000000", op: "/", b: "12345" };
    const slucajevi = [
        ["sr-Latn", "A ima 3 bita, upisano je 2.", "A ima 32 bita, upisano je 5.",
            ["Nacin zapisivanja:", "Znak a apsolutna vrednost", "Velicina = 8 BITA", "Min = -127", "Max = 127"],
            "Obaveštenje", "Poslednji korak je ispisan."],
        ["en", "A has 3 bits; 2 were entered.", "A has 32 bits; 5 were entered.",
            ["Representation:", "Sign and magnitude", "Word size = 8 bits", "Min = -127", "Max = 127"],
            "Notice", "The last step has been shown."],
        ["sr-Cyrl", "A има 3 бита, уписано је 2.", "A има 32 бита, уписано је 5.",
            ["Начин записивања:", "Знак и апсолутна вредност", "Величина = 8 БИТА", "Мин = -127", "Макс = 127"],
            "Обавештење", "Последњи корак је исписан."],
    ];
    for (const [jezik, kratak4, kratak32, informacije, naslov, poslednji] of slucajevi) {
        const jezgro = await JezgroNa(jezik);
        assert.deepEqual([...jezgro.proveri(zn4, 1, { registri: ["101", "", "10", "011"], komentar: "" }).kratki],
            [kratak4], jezik);
        assert.deepEqual([...jezgro.proveri(pk32, 1, { registri: ["0".repeat(32), "10101", "0".repeat(32)], komentar: "" })
            .kratki], [kratak32], jezik);
        assert.deepEqual([...jezgro.informacije("zn", "8")].slice(0, 5), informacije, jezik);
        const poruke = jezgro.poruke();
        assert.equal(poruke.poslednjiKorak.naslov, naslov, jezik);
        assert.equal(poruke.poslednjiKorak.tekst, poslednji, jezik);
    }
});

test("the module writes a translation's texts, the run's bits, and refuses a report of another run", async () => {
    const modul = await Jezgro();
    const zadatak = { zapis: "zn", bita: "4", a: "5", op: "x", b: "-3" };
    const izvestaj = modul.izracunaj(zadatak);
    const prevod = {
        ...izvestaj,
        // The panel from its template and names; its values and bits stay.
        sablonPanela: "> %1 = %2 binarno %3",
        delovi: izvestaj.delovi.map(([ime]) => [ime, "9", "1"]),
        zaglavlja: izvestaj.zaglavlja.map((ime) => ime.toUpperCase()),
        // A row's bits changed in the translation are not written.
        redovi: izvestaj.redovi.map((red, i) => [...red.slice(0, -1).map((celija) => celija.replace(/0/g, "1")), `k${i}`]),
    };
    const ocekivano = [izvestaj.zaglavlja.map((ime) => ime.toUpperCase()).join("\t"),
        ...izvestaj.redovi.map((red, i) => [...red.slice(0, -1), `k${i}`].join("\t"))].join("\n") + "\n";
    assert.equal(modul.zapisiPrevedeno("tsv", zadatak, -1, prevod).tekst, ocekivano);
    assert.match(modul.zapisiPrevedeno("tekst", zadatak, -1, prevod).tekst, /^> A = 5 binarno/);
    const html = modul.zapisiPrevedeno("html", zadatak, 2, { ...prevod, naslov: "Naslov", jezik: "xx" }).tekst;
    assert.match(html, /<html lang="xx">/);
    assert.match(html, /<title>Naslov<\/title>/);
    const drugi = modul.izracunaj({ ...zadatak, b: "3", op: "/" });
    for (const los of [{ ...prevod, delovi: prevod.delovi.slice(1) }, { ...prevod, sablonPanela: undefined },
        { ...prevod, redovi: drugi.redovi },
        { ...prevod, zaglavlja: "Br." }, { ...prevod, naslov: undefined }]) {
        assert.throws(() => modul.zapisiPrevedeno("tsv", zadatak, -1, los), TypeError);
    }
});

// The exercise's words for a row in each language, from the table the
// program's own tests read too (tests/vezba/reci.tsv): a check through
// proveri, a hint through the session.
test("the exercise's words for each row of the shared table, in each language", async () => {
    const { readFileSync } = await import("node:fs");
    const { fileURLToPath } = await import("node:url");
    const tabela = readFileSync(fileURLToPath(new URL("../../tests/vezba/reci.tsv", import.meta.url)), "utf8")
        .split("\n").slice(1).filter((linija) => linija !== "").map((linija) => linija.split("\t"));
    assert.ok(tabela.length > 20);
    for (const [j, jezik] of Jezici.entries()) {
        const jezgro = await JezgroNa(jezik);
        for (const [vrsta, opisZadatka, brojReda, upisani, komentar, ...reci] of tabela) {
            const [zapis, bita, a, op, b] = opisZadatka.split(" ");
            const zadatak = { zapis, bita, a, op, b };
            const red = Number(brojReda);
            const opis = `${jezik} ${vrsta} ${opisZadatka} row ${red}`;
            const sesija = jezgro.sesija(zadatak);
            const { imena, trazi } = sesija.opis();
            if (vrsta === "provera") {
                const vezba = jezgro.vezba(zadatak);
                const redom = upisani.split(",");
                const registri = imena.map((_, r) => (trazi[r] ? redom.shift() : vezba.m));
                const izvorna = (await Jezgro()).vezba(zadatak).komentar[red];
                const provera = jezgro.proveri(zadatak, red, { registri, komentar: komentar === "=" ? izvorna : komentar });
                assert.equal(provera.reci, reci[j], opis);
            } else {
                while (sesija.opis().red < red) {
                    sesija.pokazi();
                }
                for (let savet = vrsta === "savet1" ? 1 : 2; savet > 0; --savet) {
                    sesija.savet();
                }
                assert.equal(sesija.poruka(jezgro.moduli.PrevodilacVezbe), reci[j], opis);
            }
            sesija.delete();
        }
    }
});

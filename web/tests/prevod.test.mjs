// The page's catalogue, made from translations/*.ts, and the texts it gives
// in each language, plural forms included.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { ProcitajTs, Skripta, ZaStranicu } from "../alati/katalog.mjs";
import { katalog, Moduli } from "./moduli.mjs";

test("a .ts file's finished messages, by context, source and disambiguation", () => {
    const xml = `<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en" sourcelanguage="sr_Latn">
<context>
    <name>a</name>
    <message>
        <source>Fajl &quot;%1&quot; &amp; &lt;x&gt; &#x410;</source>
        <translation>File &quot;%1&quot; &amp; &lt;x&gt; &apos;&#1040;&apos;</translation>
    </message>
    <message>
        <source>dva
reda</source>
        <translation>two
lines</translation>
    </message>
    <message>
        <source>nedovrsen</source>
        <translation type="unfinished">unfinished</translation>
    </message>
    <message>
        <source>prazan</source>
        <translation></translation>
    </message>
    <message>
        <source>bita</source>
        <comment>value name</comment>
        <translation>bits</translation>
    </message>
</context>
<context>
    <name>b</name>
    <message numerus="yes">
        <source>%n bitova</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n redova</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>bita</source>
        <translation>bit</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
</context>
<context>
    <name>Argumenti</name>
    <message>
        <source>jezik</source>
        <translation>language</translation>
    </message>
</context>
</TS>
`;
    assert.deepEqual(ProcitajTs(xml), {
        "a\u0004Fajl \"%1\" & <x> А": "File \"%1\" & <x> 'А'",
        "a\u0004dva\nreda": "two\nlines",
        "a\u0004bita\u0004value name": "bits",
        "b\u0004%n bitova": ["%n bit", "%n bits"],
        "b\u0004bita": "bit",
    });
});

test("the page's prevodi.js is the catalogue of today's translations", () => {
    if (!process.env.STRANICA) {
        return;
    }
    const ugradjen = readFileSync(path.join(path.dirname(path.resolve(process.env.STRANICA)), "prevodi.js"), "utf8");
    assert.equal(ugradjen, Skripta(katalog));
    // Every message of both files that the page may show, none left out.
    for (const [jezik, fajl] of [["en", "aritmetika_en.ts"], ["sr-Cyrl", "aritmetika_sr_Cyrl.ts"]]) {
        const xml = readFileSync(new URL(`../../translations/${fajl}`, import.meta.url), "utf8");
        const poruka = [...xml.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)]
            .filter(([, kontekst]) => ZaStranicu(kontekst))
            .reduce((zbir, [, , poruke]) => zbir + (poruke.match(/<message[ >]/g) ?? []).length, 0);
        assert.equal(Object.keys(katalog[jezik]).length, poruka, jezik);
        assert.ok(poruka > 150, `${jezik}: ${poruka}`);
    }
});

test("a text in each language, the source where there is no translation", () => {
    const m = Moduli(["prevod.ts"]);
    assert.equal(m.TrenutniJezik(), "sr-Latn");
    const slucajevi = [
        ["sr-Latn", "jezgro", "Pomeranje udesno", undefined, "Pomeranje udesno"],
        ["en", "jezgro", "Pomeranje udesno", undefined, katalog.en["jezgro\u0004Pomeranje udesno"]],
        ["sr-Cyrl", "jezgro", "Pomeranje udesno", undefined, "Померање удесно"],
        ["en", "jezgro", "nema ga", undefined, "nema ga"],
        ["en", "nema", "Pomeranje udesno", undefined, "Pomeranje udesno"],
        ["en", "proracun", "sr-Latn", "BCP 47 tag of the documents written", "en"],
        ["sr-Cyrl", "proracun", "sr-Latn", "BCP 47 tag of the documents written", "sr-Cyrl"],
        ["sr-Latn", "proracun", "sr-Latn", "BCP 47 tag of the documents written", "sr-Latn"],
    ];
    for (const [jezik, kontekst, izvor, razjasnjenje, ocekivano] of slucajevi) {
        m.PostaviJezik(jezik);
        assert.equal(m.TrenutniJezik(), jezik);
        assert.equal(m.Prevedi(kontekst, izvor, razjasnjenje), ocekivano, `${jezik} ${izvor}`);
    }
    assert.notEqual(katalog.en["jezgro\u0004Pomeranje udesno"], undefined);
});

test("a count's plural form by each language's rule, Serbian Latin from the Cyrillic", () => {
    const m = Moduli(["prevod.ts"]);
    const izvor = "Red %1, %2, %n bitova";
    const oblici = {
        "sr-Latn": ["Red %1, %2, %n bit", "Red %1, %2, %n bita", "Red %1, %2, %n bitova"],
        "sr-Cyrl": ["Ред %1, %2, %n бит", "Ред %1, %2, %n бита", "Ред %1, %2, %n битова"],
        en: ["Row %1, %2, %n bit", "Row %1, %2, %n bits", "Row %1, %2, %n bits"],
    };
    // The form for each count: 0 one, 1 few, 2 many in Serbian; English one or other.
    const srpski = { 0: 2, 1: 0, 2: 1, 4: 1, 5: 2, 11: 2, 12: 2, 14: 2, 16: 2, 21: 0, 22: 1, 25: 2, 32: 1, 101: 0,
        111: 2, 112: 2, 122: 1 };
    for (const [jezik, tekstovi] of Object.entries(oblici)) {
        m.PostaviJezik(jezik);
        for (const [broj, oblik] of Object.entries(srpski)) {
            const n = Number(broj);
            const ocekivano = tekstovi[jezik === "en" ? (n === 1 ? 0 : 1) : oblik].replace("%n", broj);
            assert.equal(m.PrevediBroj("VezbaProzora", izvor, n), ocekivano, `${jezik} ${broj}`);
        }
        assert.equal(m.PrevediBroj("nema", "%n od %n", 3), "3 od 3");
    }
});

test("Cyrillic in Latin letters as Serbian writes them", () => {
    const m = Moduli(["prevod.ts"]);
    const slucajevi = [
        ["Љубав, ЉУБАВ, Љ. Њ Џ", "Ljubav, LJUBAV, Lj. Nj Dž"],
        ["ЏЕП ђак Ђорђе ЋУП ћ Ш ж Ж", "DŽEP đak Đorđe ĆUP ć Š ž Ž"],
        ["абвгдежзијклмнопрстуфхцчш", "abvgdežzijklmnoprstufhcčš"],
        ["P0 <- 1, A = A+M; й ё", "P0 <- 1, A = A+M; й ё"],
    ];
    for (const [cirilica, latinica] of slucajevi) {
        assert.equal(m.Preslovi(cirilica), latinica);
    }
});

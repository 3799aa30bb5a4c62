// The page's TypeScript modules under node, without a page: the named
// files of web/src, compiled by the page's own tsc and run in one fresh
// context holding the globals given (the catalogue, a core), so that a test
// calls their global functions as the page does.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

import { Katalog } from "../alati/katalog.mjs";
import { aritmetika } from "./okolina.mjs";

const require = createRequire(import.meta.url);
const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const ts = require(path.join(web, "node_modules/typescript"));

export const katalog = Katalog(path.join(web, "../translations"));

export function Moduli(imena, globalni = {}) {
    const kontekst = vm.createContext({ Katalog: katalog, ...globalni });
    for (const ime of imena) {
        const izvor = readFileSync(path.join(web, "src", ime), "utf8");
        const js = ts.transpileModule(izvor, { compilerOptions: { target: ts.ScriptTarget.ES2020 } }).outputText;
        vm.runInContext(js, kontekst, { filename: ime });
    }
    return kontekst;
}

// The page's core as the page holds it: the module behind PrevodeceJezgro,
// in the language given to NaJeziku.
export function PrevodeceJezgro(modul) {
    const moduli = Moduli(["prevod.ts", "jezgro.ts", "prevodJezgra.ts"]);
    const jezgro = moduli.PrevodeceJezgro(modul);
    jezgro.NaJeziku = (jezik) => {
        moduli.PostaviJezik(jezik);
        return jezgro;
    };
    jezgro.moduli = moduli;
    return jezgro;
}

// The command line's answer to the task in the language, as KomandnaLinija
// gives it; other options in place of the format (null).
export function KomandnaLinijaNa(jezik, zadatak, format = "tsv", opcije = []) {
    const izlaz = spawnSync(
        aritmetika(),
        ["-j", jezik, "-z", zadatak.zapis, "-b", zadatak.bita, ...(format === null ? [] : ["-f", format]), ...opcije,
            "--",
            zadatak.a, zadatak.op, zadatak.b],
        { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } },
    );
    if (izlaz.error) {
        throw izlaz.error;
    }
    return { status: izlaz.status, stdout: izlaz.stdout.toString("utf8"), stderr: izlaz.stderr.toString("utf8") };
}

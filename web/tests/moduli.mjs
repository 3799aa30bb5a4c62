// The page's TypeScript modules under node, without a page: the named
// files of web/src, compiled by the page's own tsc and run in one fresh
// context holding the globals given (the catalogue, a core), so that a test
// calls their global functions as the page does.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

import { Katalog } from "../alati/katalog.mjs";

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

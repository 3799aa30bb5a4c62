// The whole run of one task (the arithmetic, its trace, the report and the
// marks) in the page's WebAssembly under node, against the same code built
// natively (Release), printed as a ratio; a measurement, not a test, so that a
// busy machine cannot fail the build. Each side is timed by the
// same C++ over many runs after a warm-up, the module's instantiation left
// out; the best of a few rounds counts, so that a busy machine's pauses do
// not decide.
import { execFileSync } from "node:child_process";

import { Jezgro, merenje } from "../tests/okolina.mjs";

const Zadatak = { zapis: "pk", bita: "32", a: "-2000000000", op: "/", b: "12345" };
const Ponavljanja = 10000;
const Zagrevanje = 1000;
const Krugova = 5;

{
    const jezgro = await Jezgro();
    const wasm = [];
    const nativno = [];
    for (let krug = 0; krug < Krugova; ++krug) {
        wasm.push(jezgro.izmeri(Zadatak, Ponavljanja, Zagrevanje));
        nativno.push(Number(execFileSync(merenje(), [Zadatak.zapis, Zadatak.bita, Zadatak.a,
            Zadatak.op, Zadatak.b, String(Ponavljanja), String(Zagrevanje)]).toString()));
    }
    const najbolje = (niz) => Math.min(...niz);
    const odnos = najbolje(wasm) / najbolje(nativno);
    console.log(`-2000000000 / 12345 at 32 bits, two's complement, mean of ${Ponavljanja} runs ` +
        `after ${Zagrevanje}, best of ${Krugova}: WebAssembly ${(najbolje(wasm) / 1000).toFixed(1)} µs, ` +
        `native ${(najbolje(nativno) / 1000).toFixed(1)} µs, ratio ${odnos.toFixed(2)}`);
}

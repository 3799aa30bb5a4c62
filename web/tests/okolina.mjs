// What the page's tests share: the built page, the core it loads, and the
// native programs they compare it with (scripts/web-test.sh names them).
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);

function Putanja(ime) {
    const vrednost = process.env[ime];
    if (!vrednost) {
        throw new Error(`${ime} is not set; run scripts/web-test.sh`);
    }
    return path.resolve(vrednost);
}

export const stranica = () => Putanja("STRANICA");
export const aritmetika = () => Putanja("ARITMETIKA");
export const merenje = () => Putanja("MERENJE_RACUNA");

// The same single-file module the page loads, instantiated once.
let jezgro;
export async function Jezgro() {
    jezgro ??= await require(path.join(path.dirname(stranica()), "aritmetika_jezgro.js"))();
    return jezgro;
}

// The command line's answer to the task, in the format and the language:
// its status, its standard output and its standard error, as bytes.
export function KomandnaLinija(zadatak, format = "tsv", jezik = undefined) {
    const izlaz = spawnSync(
        aritmetika(),
        [...(jezik === undefined ? [] : ["-j", jezik]),
            "-z", zadatak.zapis, "-b", zadatak.bita, "-f", format, "--", zadatak.a, zadatak.op, zadatak.b],
        { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } },
    );
    if (izlaz.error) {
        throw izlaz.error;
    }
    return { status: izlaz.status, stdout: izlaz.stdout, stderr: izlaz.stderr };
}

// The least and the greatest value of the representation at the width.
export function Opseg(zapis, bita) {
    const najveci = 2 ** (bita - 1) - 1;
    return { najmanji: zapis === "zn" ? -najveci : -najveci - 1, najveci };
}

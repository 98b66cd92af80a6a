// Times configuration mixing computed in the page against the native
// program: 28Si (USDB) and 48Ti (GXPF1A), the lowest 6 states each, in the
// page's Web Worker in Debian's chromium, headless (the worker's own time of
// the run, from the request to the answer, as it reports it), and
// `camadas_ic Z A --csv` from start to exit. Measures only; it judges
// nothing. Run by hand, on an otherwise idle machine:
//
//   node bench/ic_pagina_bench.mjs [FOLDER]        (default build/web)
//
// NUCLEOS="28Si 48Ti" chooses the nuclei (each found by the page's search),
// RUNS (3) the runs of each, of which the median is printed; MC_CAMADAS_IC
// names the native program (default build/release/src/camadas_ic).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

const raiz = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const require = createRequire(path.join(raiz, "web", "package.json"));
const puppeteer = require("puppeteer-core");

const pasta = path.resolve(process.argv[2] || path.join(raiz, "build/web"));
const vezes = Number(process.env.RUNS || 3);
const nucleos = (process.env.NUCLEOS || "28Si 48Ti").split(/\s+/).filter(Boolean);
const nativo = process.env.MC_CAMADAS_IC || path.join(raiz, "build/release/src/camadas_ic");
const chromium = process.env.MC_CHROMIUM || "/usr/bin/chromium";

const mediana = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};

const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "mc-bench-ic-"));
const navegador = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", `--user-data-dir=${perfil}`],
});
try {
  const page = await navegador.newPage();
  await page.goto("file://" + path.join(pasta, "index.html"), { waitUntil: "load" });
  await page.waitForFunction("window.paginaMedidas !== undefined", { timeout: 60000 });
  for (const nome of nucleos) {
    const pagina = [], programa = [];
    for (let k = 0; k < vezes; k++) {
      await page.$eval("#busca-nucleo", (i, n) => (i.value = n), nome);
      await page.click("#busca button");
      await page.click("#ic-calcular");
      await page.waitForFunction("window.paginaMedidas.ic.estimativa !== null", { timeout: 60000 });
      await page.click("#ic-calcular");
      await page.waitForFunction("window.paginaMedidas.ic.resultado !== null && !window.paginaMedidas.ic.rodando",
        { timeout: 3600000, polling: 200 });
      pagina.push(await page.evaluate(() => window.paginaMedidas.ic.ms / 1000));
      const t0 = process.hrtime.bigint();
      const { z, a } = await page.evaluate(() => window.paginaMedidas.ic.estimativa);
      execFileSync(nativo, [String(z), String(a), "--csv"], { stdio: ["ignore", "ignore", "ignore"] });
      programa.push(Number(process.hrtime.bigint() - t0) / 1e9);
    }
    const d = await page.evaluate(() => window.paginaMedidas.ic.resultado.paridades.map((p) => p.dimensao).join(" + "));
    const p = mediana(pagina), n = mediana(programa);
    console.log(`${nome} (dimension ${d}): page worker ${p.toFixed(2)} s, native camadas_ic ${n.toFixed(2)} s, ` +
      `ratio ${(p / n).toFixed(2)} (median of ${vezes})`);
  }
} finally {
  await navegador.close();
  fs.rmSync(perfil, { recursive: true, force: true });
}

// Times the one page in Debian's chromium, headless, with performance.now()
// inside the page: opening to the first question of the dialogue, a sort and
// a filter of the table, and a click on the chart until what it shows (the
// panel, or on older pages the filtered table) is laid out. Also the
// folder's size. Measures only; it judges nothing.
//
//   node bench/pagina_bench.mjs [FOLDER] [PAGE]     (default build/web, index.html)
//
// PAGE names the page with the table when it is another file (an older
// folder kept it in medidas.html). Each figure is the median of RUNS (5)
// fresh loads; a time counts the script and the layout it forces.
// SO_PEDIDO=1 times only the opening.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const raiz = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const require = createRequire(path.join(raiz, "web", "package.json"));
const puppeteer = require("puppeteer-core");

const pasta = path.resolve(process.argv[2] || path.join(raiz, "build/web"));
const comTabela = process.argv[3] || "index.html";
const vezes = Number(process.env.RUNS || 5);
const soPedido = process.env.SO_PEDIDO === "1";
const chromium = process.env.MC_CHROMIUM || "/usr/bin/chromium";

const mediana = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};

const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "mc-bench-"));
const navegador = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", `--user-data-dir=${perfil}`],
});
const r = { pedido: [], ordenar: [], filtrar: [], clique: [] };
try {
  for (let v = 0; v < vezes; ++v) {
    const aba = await navegador.newPage();
    await aba.setViewport({ width: 1300, height: 900 });
    await aba.goto(pathToFileURL(path.join(pasta, "index.html")).href, { waitUntil: "load" });
    await aba.waitForFunction("window.modeloCamadas && window.modeloCamadas.primeiroPedido !== null",
      { timeout: 30000, polling: 10 });
    r.pedido.push(await aba.evaluate(() => window.modeloCamadas.primeiroPedido));
    if (soPedido) { await aba.close(); continue; }
    if (comTabela !== "index.html") {
      await aba.goto(pathToFileURL(path.join(pasta, comTabela)).href, { waitUntil: "load" });
    }
    // The page is in place when its script says so (older pages had their
    // rows in the file).
    await aba.waitForFunction("window.paginaMedidas || document.querySelector('#tabela tbody tr')",
      { timeout: 30000, polling: 10 });
    const t = await aba.evaluate(async () => {
      const proximo = () => new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
      const assentar = () => document.body.getBoundingClientRect().height;
      const medir = async (f) => {
        await proximo();
        const t0 = performance.now();
        f();
        assentar();
        const dt = performance.now() - t0;
        await proximo();
        return dt;
      };
      const th = [...document.querySelectorAll("#tabela thead th")];
      const coluna = (nome) => th.find((x) => x.textContent.trim().startsWith(nome));
      const ordenar = [];
      for (const nome of ["Z", "Z", "Veredito", "N"]) ordenar.push(await medir(() => coluna(nome).click()));
      const filtro = document.getElementById("filtro");
      const filtrar = [];
      for (const q of ["Bi", "", "1h9/2", ""]) {
        filtrar.push(await medir(() => {
          filtro.value = q;
          filtro.dispatchEvent(new Event("input", { bubbles: true }));
        }));
      }
      const celulas = document.querySelectorAll("#fig-carta g.celulas rect");
      const clique = [];
      for (const k of [100, 1500, 3000]) {
        clique.push(await medir(() =>
          celulas[k].dispatchEvent(new MouseEvent("click", { bubbles: true }))));
      }
      return { ordenar, filtrar, clique };
    });
    r.ordenar.push(mediana(t.ordenar));
    r.filtrar.push(mediana(t.filtrar));
    r.clique.push(mediana(t.clique));
    await aba.close();
  }
} finally {
  await navegador.close();
  fs.rmSync(perfil, { recursive: true, force: true });
}
let bytes = 0;
for (const f of fs.readdirSync(pasta)) bytes += fs.statSync(path.join(pasta, f)).size;
const ms = (xs) => `${mediana(xs).toFixed(1)} ms`;
console.log(`folder ${pasta}: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB)`);
console.log(`opening to the first question: ${ms(r.pedido)}`);
if (!soPedido) {
  console.log(`sort the table by a column:    ${ms(r.ordenar)}`);
  console.log(`filter the table:              ${ms(r.filtrar)}`);
  console.log(`chart click to what it shows:  ${ms(r.clique)}`);
}
console.log(`(medians of ${vezes} loads, chromium headless, 1300x900)`);

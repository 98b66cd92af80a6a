// The page's script. It looks up and draws what camadas_medidas computed
// and wrote into the page (the JSON in #dados-painel, painel.h): the nucleus
// panel, the search, the figures' clicks and the table, which draws only the
// rows in view so that a sort or a filter touches a few dozen rows. It
// computes nothing of the model, and every text it shows of the data comes
// typeset from there; the search looks the text up in the index the C++
// lookup made.
//
// What tests and curious users can look at: window.paginaMedidas (set, and
// "mc-pagina-pronta" told on window, once the page is in place), with
//   mostrar(i)    shows nucleus i (its index in the data) in the panel
//   buscar(text)  what a search finds: {i} or {aviso}
//   linhas()      the table's rows as they stand (sorted, filtered), each
//                 {nome, k, celulas: [text...], v: [sort value or undefined...]}
//   atual         the index shown in the panel, or null
"use strict";
(function () {
  // With the terminal, the page waits until the dialogue's first question
  // is on the screen; a page without it starts at once.
  // Its figures and data are then in a script beside it.
  if (document.getElementById("dados-painel")) {
    iniciar();
    return;
  }
  let feito = false;
  const carregar = () => {
    if (feito) return;
    feito = true;
    const s = document.createElement("script");
    s.src = "dados_pagina.js";
    s.onload = () => iniciar();
    s.onerror = () => {
      document.getElementById("nucleo").textContent =
        "Não foi possível ler dados_pagina.js, que deve estar ao lado desta página.";
    };
    document.body.append(s);
  };
  const t = window.modeloCamadas;
  if (t && t.primeiroPedido === null) {
    window.addEventListener("mc-primeiro-pedido", () => setTimeout(carregar, 0), { once: true });
    setTimeout(carregar, 3000);
  } else {
    carregar();
  }
})();

function iniciar() {
  const carga = window.mcCarga;
  for (const s of document.querySelectorAll(".svg-adiado")) {
    const caixa = document.createElement("div");
    caixa.innerHTML = carga ? carga.svg[s.id.slice(4)] : s.textContent;
    s.replaceWith(...caixa.childNodes);
  }
  const D = carga ? carga.dados : JSON.parse(document.getElementById("dados-painel").textContent);
  // The level schemes of the nuclei a mixing table holds: the figure
  // camadas_ic --svg draws, written by camadas_medidas (niveis_medidas.h).
  const fonteEsquemas = document.getElementById("dados-esquemas");
  const E = carga ? carga.esquemas || {} : fonteEsquemas ? JSON.parse(fonteEsquemas.textContent) : {};
  const C = {};
  D.campos.forEach((c, i) => (C[c] = i));
  const nucleos = D.nucleos;
  const $ = (id) => document.getElementById(id);
  // A field's text as shown, and a numeric field's value ([text, number]).
  const texto = (x, k) => { const v = x[C[k]]; return Array.isArray(v) ? v[0] : v; };
  const numero = (x, k) => { const v = x[C[k]]; return Array.isArray(v) ? v[1] : null; };
  const porZA = new Map();
  const porNome = new Map();
  nucleos.forEach((x, i) => {
    porZA.set(numero(x, "z") * 1000 + numero(x, "a"), i);
    porNome.set(texto(x, "nome"), i);
  });

  // ---- search: the index holds every text the program's own lookup takes
  // for a nucleus of the table, as typed where the letters' case matters
  // ("1n" is the neutron, "1N" nitrogen) and folded otherwise, by the
  // program's own folding (lower case, accents dropped).
  const B = D.busca;
  const porLinha = (grupos) => new Map(grupos.flatMap((ts, i) => ts.map((t) => [t, i])));
  const exatas = porLinha(B.exatas);
  const dobradas = porLinha(B.dobradas);
  function dobrar(s) {
    let r = "";
    for (const c of s) {
      const p = c.codePointAt(0);
      if (p >= 0x41 && p <= 0x5a) r += String.fromCharCode(p + 0x20);
      else if (p >= 0xc0 && p <= 0xff && B.dobra[p - 0xc0] !== ".") r += B.dobra[p - 0xc0];
      else r += c;
    }
    return r;
  }
  // The words as a shell splits them, one blank between them.
  const chave = (t) => t.split(/[ \t\n\r\f\v]+/).filter((w) => w !== "").join(" ");
  // Unknown letters: the elements whose name or symbol is nearest by edit
  // distance, nearest first and by Z among equals, as the program offers
  // them. The one computation here: the misspellings have no end.
  function distancia(a, b) {
    const l = Array.from({ length: b.length + 1 }, (_, j) => j);
    for (let i = 1; i <= a.length; i++) {
      let diagonal = l[0];
      l[0] = i;
      for (let j = 1; j <= b.length; j++) {
        const acima = l[j];
        l[j] = Math.min(l[j] + 1, l[j - 1] + 1, diagonal + (a[i - 1] !== b[j - 1] ? 1 : 0));
        diagonal = acima;
      }
    }
    return l[b.length];
  }
  function proximos(letras) {
    const d = B.nomes.map(([nome, simbolo, rotulo], k) => [Math.min(distancia(letras, nome), distancia(letras, simbolo)), k, rotulo]);
    d.sort((x, y) => x[0] - y[0] || x[1] - y[1]);
    return d.slice(0, B.quantos).map((x) => x[2]);
  }
  function buscar(t) {
    const k = chave(t);
    if (k === "") return { aviso: "" };
    const i = exatas.has(k) ? exatas.get(k) : dobradas.get(dobrar(k));
    if (i !== undefined) return { i };
    let aviso = B.recusa[0] + k + B.recusa[1];
    const letras = Array.from(dobrar(k)).filter((c) => !/[0-9 -]/.test(c)).join("");
    if (letras !== "") aviso += B.parecidos + proximos(letras).join(", ") + ".";
    return { aviso };
  }
  function semDados(z, a) {
    return "Z = " + z + ", A = " + a + ": este núcleo não está na tabela (o modelo não o cobre ou o NUBASE2020 não tem o seu estado fundamental).";
  }

  // ---- the panel
  const corpoPainel = $("nucleo");
  const avisoBusca = $("busca-aviso");
  const escolha = $("escolha");
  const el = (tag, props, ...filhos) => {
    const e = document.createElement(tag);
    if (props) for (const [k, v] of Object.entries(props)) {
      if (k === "classe") e.className = v;
      else if (k.startsWith("data-") || k.startsWith("aria-") || k === "role") e.setAttribute(k, v);
      else e[k] = v;
    }
    for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
    return e;
  };
  function campos(lista) {
    const dl = el("dl");
    for (const [t, v] of lista) {
      if (v === "" || v === undefined) continue;
      dl.append(el("dt", null, t), el("dd", null, v));
    }
    return dl;
  }

  // The level diagram of one kind of nucleon: the filling order, highest
  // level on top, a gap with its magic number between the major shells.
  function diagrama(titulo, contagem) {
    const ocup = D.ocupacao[contagem] || [];
    const impar = D.impar[contagem];
    const lista = el("ol", { classe: "niveis", reversed: true, "aria-label": titulo });
    let ultimo = null;
    for (let k = D.niveis.length - 1; k >= 0; k--) {
      const nv = D.niveis[k];
      const n = ocup[k] || 0;
      if (nv.fecha) lista.append(el("li", { classe: "magico", "aria-hidden": "true" }, String(nv.fecha)));
      const vagas = el("span", { classe: "vagas", "aria-hidden": "true" });
      for (let s = 0; s < nv.capacidade; s++) {
        const impar_aqui = k === impar && s === n - 1;
        vagas.append(el("span", { classe: impar_aqui ? "vaga impar" : s < n ? "vaga cheia" : "vaga" }));
      }
      const li = el("li", {
        classe: "nivel" + (n > 0 ? " ocupado" : "") + (k === impar ? " com-impar" : ""),
        "data-nivel": nv.nome, "data-ocupacao": String(n),
      },
      el("span", { classe: "rotulo" }, nv.nome),
      vagas,
      el("span", { classe: "conta" }, n + "/" + nv.capacidade + (k === impar ? " (ímpar)" : "")));
      if (n > 0 && ultimo === null) ultimo = li;
      lista.append(li);
    }
    const caixa = el("div", { classe: "caixa-niveis", tabIndex: 0, role: "group", "aria-label": titulo },
      lista);
    return { caixa, ultimo };
  }

  function mostrar(i, origem) {
    const x = nucleos[i];
    const f = (nome) => texto(x, nome);
    api.atual = i;
    escolha.hidden = true;
    avisoBusca.textContent = "";
    const z = numero(x, "z"), n = numero(x, "n");
    const nomeEl = D.elementos[z - 1];
    const cab = el("h3", { id: "nucleo-nome" }, f("nome"),
      el("span", { classe: "sub" }, (nomeEl ? " " + nomeEl + "-" + f("a") : "") + " · Z = " + z + ", N = " + n + ", A = " + f("a")));
    const niveis = el("div", { classe: "diagramas" });
    const dp = diagrama("Níveis de prótons (Z = " + z + ")", z);
    const dn = diagrama("Níveis de nêutrons (N = " + n + ")", n);
    niveis.append(
      el("figure", { classe: "diagrama", id: "niveis-proton" }, el("figcaption", null, "Prótons, Z = " + z), dp.caixa),
      el("figure", { classe: "diagrama", id: "niveis-neutron" }, el("figcaption", null, "Nêutrons, N = " + n), dn.caixa));
    const previsao = [["Nível(is)", f("niveis")], ["Jπ previsto", f("previsto")]];
    if (f("proton_nivel") && f("neutron_nivel")) {
      previsao.push(["μ do próton", f("proton_mu") + " μN (partícula única), " + f("proton_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ do nêutron", f("neutron_mu") + " μN (partícula única), " + f("neutron_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ somado", f("mu") + " μN (partícula única), " + f("mu_schmidt") + " μN (Schmidt)"]);
    } else {
      previsao.push(["μ (partícula única)", f("mu") + " μN"], ["μ (Schmidt)", f("mu_schmidt") + " μN"]);
    }
    const medido = [
      ["Jπ (NUBASE2020, linha " + f("nubase_linha") + ")", f("jpi_medido") + " (" + f("jpi_situacao") + ")"],
      ["μ (" + (f("mu_fonte") || "IAEA") + ")", f("mu_leituras") || f("mu_medido") || "nenhum valor na tabela da IAEA"],
      ["Estado do μ medido", f("mu_jpi") ? "Jπ " + f("mu_jpi") + (f("mu_metodo") ? ", método " + f("mu_metodo") : "") : ""],
      ["Referência", f("referencia")],
    ];
    const veredito = el("p", { classe: "veredito", "data-k": f("classe") },
      el("strong", null, "Veredito: "), f("veredito_curto") + (f("veredito_nota") ? " (" + f("veredito_nota") + ")" : ""));
    const extra = campos([["Regra forte de Nordheim", f("nordheim_nota")], ["Linhas de Schmidt", f("schmidt")]]);
    const partes = [cab, niveis, el("h4", null, "Previsão do modelo de camadas"), campos(previsao),
      el("h4", null, "Medido"), campos(medido), veredito, extra];
    const ic = D.ic[f("nome")];
    if (ic || f("ic_nota")) partes.push(esquemaIc(ic, f("ic_nota")));
    if (E[f("nome")]) partes.push(esquemaNiveis(E[f("nome")]));
    corpoPainel.replaceChildren(...partes);
    for (const d of [dp, dn]) {
      if (d.ultimo) d.caixa.scrollTop = Math.max(0, d.ultimo.offsetTop - d.caixa.clientHeight / 2);
    }
    if (origem === "tabela" || origem === "figura") $("painel").scrollIntoView({ block: "nearest" });
  }

  // The configuration-mixing states the shipped tables hold for the nucleus,
  // lowest first, and where the others come from.
  function esquemaIc(ic, nota) {
    const partes = [el("h4", null, "Mistura de configurações")];
    if (ic) {
      const cab = el("tr", null, ...D.icColunas.map((t) => el("th", { scope: "col" }, t)));
      const corpo = el("tbody", null, ...ic.estados.map((e) => el("tr", null, ...e.map((v) => el("td", null, v)))));
      partes.push(el("table", { classe: "estados-ic" }, el("caption", null, ic.titulo), el("thead", null, cab), corpo));
    }
    if (nota) partes.push(el("p", null, nota));
    return el("section", { classe: "ic", id: "nucleo-ic" }, ...partes);
  }

  // The computed and measured level schemes side by side. Each level is
  // reached by Tab and by a tap; the one pointed at, focused or tapped is
  // told in words below the figure (its Jπ, energy, half-life and
  // assignment, as its <title> holds them), for a keyboard, a phone and a
  // screen reader alike.
  function esquemaNiveis(x) {
    const figura = el("div", { classe: "figura-esquema" });
    figura.innerHTML = x.svg;
    const detalhe = el("p", { id: "esquema-detalhe", "aria-live": "polite" },
      "Aponte, toque ou use Tab num nível para ver o seu Jπ, a energia, a meia-vida e a atribuição.");
    const svg = figura.querySelector("svg");
    if (svg) {
      svg.removeAttribute("width");
      svg.removeAttribute("height");
      svg.setAttribute("role", "group");
      svg.setAttribute("aria-label", x.titulo);
    }
    const dizer = (g) => {
      for (const h of figura.querySelectorAll("g.nivel.escolhido")) h.classList.remove("escolhido");
      g.classList.add("escolhido");
      detalhe.textContent = g.querySelector("title").textContent;
    };
    const gs = [...figura.querySelectorAll("g.nivel")];
    for (const g of gs) {
      g.setAttribute("tabindex", "0");
      g.setAttribute("role", "img");
      g.setAttribute("aria-label", g.querySelector("title").textContent);
      g.addEventListener("focus", () => dizer(g));
    }
    // The pointer, a tap or a click anywhere on the figure tells the level
    // nearest to it: a level is a thin line and a label, too small a target
    // for a finger on a phone's narrow figure. Nearest: the least distance
    // to its box (0 inside), then to its box's centre.
    const maisPerto = (ev) => {
      let melhor = null, chave = null;
      for (const g of gs) {
        const r = g.getBoundingClientRect();
        const dx = Math.max(r.left - ev.clientX, 0, ev.clientX - r.right);
        const dy = Math.max(r.top - ev.clientY, 0, ev.clientY - r.bottom);
        const c = [Math.hypot(dx, dy), Math.hypot(ev.clientX - (r.left + r.right) / 2, ev.clientY - (r.top + r.bottom) / 2)];
        if (chave === null || c[0] < chave[0] || (c[0] === chave[0] && c[1] < chave[1])) {
          melhor = g;
          chave = c;
        }
      }
      if (melhor && !melhor.classList.contains("escolhido")) dizer(melhor);
    };
    figura.addEventListener("click", maisPerto);
    figura.addEventListener("mousemove", maisPerto);
    return el("section", { classe: "esquema", id: "nucleo-esquema" },
      el("h4", null, "Níveis calculados e medidos"), el("p", { classe: "sub" }, x.titulo), figura, detalhe);
  }

  function avisar(aviso) {
    api.atual = null;
    escolha.hidden = true;
    corpoPainel.replaceChildren(el("p", { classe: "sem-nucleo" }, aviso));
  }

  $("busca").addEventListener("submit", (ev) => {
    ev.preventDefault();
    const r = buscar($("busca-nucleo").value);
    if (r.i !== undefined) mostrar(r.i, "busca");
    else avisoBusca.textContent = r.aviso;
  });

  // ---- the calculations of the terminal (terminal.js tells them)
  const historico = $("historico");
  window.addEventListener("mc-calculo", (ev) => {
    const { z, a, valido } = ev.detail;
    let i;
    if (!valido) avisar("Z = " + z + ", A = " + a + ": o programa respondeu “Valor invalido para Z e/ou A”; o modelo não cobre este núcleo.");
    else if ((i = porZA.get(z * 1000 + a)) === undefined) avisar("Z = " + z + ", A = " + a + ": o modelo calculou, mas o NUBASE2020 não tem o estado fundamental deste núcleo.");
    else mostrar(i, "terminal");
    const nome = i !== undefined ? texto(nucleos[i], "nome") : "Z = " + z + ", A = " + a;
    const b = el("button", { type: "button" }, nome);
    b.addEventListener("click", () => (i !== undefined ? mostrar(i, "historico") : avisar(semDados(z, a))));
    historico.hidden = false;
    historico.querySelector("ol").prepend(el("li", null, b));
  });

  // ---- clicks on the figures: exactly the nucleus under the pointer; where
  // points of the Schmidt diagram overlap, a choice among them.
  function pontoEm(p) {
    const u = p.querySelector("use");
    return [Number(u.getAttribute("x")), Number(u.getAttribute("y"))];
  }
  document.addEventListener("click", (ev) => {
    const alvo = ev.target.closest && ev.target.closest("svg [data-nucleo]");
    if (!alvo) return;
    const i = porNome.get(alvo.dataset.nucleo);
    if (i === undefined) return;
    if (alvo.classList.contains("ponto")) {
      const [x, y] = pontoEm(alvo);
      const juntos = [...alvo.parentNode.querySelectorAll(".ponto")].filter((p) => {
        const [px, py] = pontoEm(p);
        return Math.abs(px - x) < 5 && Math.abs(py - y) < 5;
      });
      if (juntos.length > 1) {
        escolha.replaceChildren(el("p", null, "Há " + juntos.length + " núcleos neste ponto:"));
        for (const p of juntos) {
          const b = el("button", { type: "button" }, p.dataset.nucleo);
          b.addEventListener("click", () => mostrar(porNome.get(p.dataset.nucleo), "figura"));
          escolha.append(b);
        }
        escolha.hidden = false;
        $("painel").scrollIntoView({ block: "nearest" });
        return;
      }
    }
    mostrar(i, "figura");
  });

  // ---- the table: all rows in the data, only those in view in the DOM
  const tabela = $("tabela");
  const caixa = $("caixa-tabela");
  const corpo = tabela.tBodies[0];
  const titulos = Array.from(tabela.tHead.rows[0].cells);
  const colunas = titulos.map((th) => ({
    campo: th.dataset.campo,
    ordem: th.dataset.ordem || th.dataset.campo,
    num: th.dataset.tipo === "num",
    th,
  }));
  const textos = nucleos.map((x) => colunas.map((c) => dobrar(texto(x, c.campo))).join("\u0001"));
  const ordem = new Intl.Collator("pt", { numeric: true, sensitivity: "base" });
  let ordenados = nucleos.map((_, i) => i);
  let vistos = ordenados;
  let altura = 0;

  // A number column sorts by the number the data give (the measured moment
  // by its one signed reading, a nucleus by its place in NUBASE2020); an
  // empty cell has none.
  function valorOrdem(i, c) {
    const x = nucleos[i];
    if (c.num) return numero(x, c.ordem);
    const v = texto(x, c.ordem);
    return v === "" ? null : v;
  }
  let coluna = -1, subindo = true;
  colunas.forEach((c, k) => {
    c.th.addEventListener("click", () => {
      subindo = coluna === k ? !subindo : true;
      coluna = k;
      const chaves = nucleos.map((_, i) => valorOrdem(i, c));
      const base = nucleos.map((_, i) => i);
      // Ties keep the data's order, so that a second click reverses exactly;
      // empty cells go last either way.
      base.sort((a, b) => {
        const va = chaves[a], vb = chaves[b];
        if (va === null || vb === null) return va === vb ? a - b : va === null ? 1 : -1;
        const d = c.num ? va - vb : ordem.compare(va, vb);
        return (subindo ? d : -d) || a - b;
      });
      ordenados = base;
      for (const t of titulos) t.removeAttribute("aria-sort");
      c.th.setAttribute("aria-sort", subindo ? "ascending" : "descending");
      $("ordem-aviso").textContent = "Tabela ordenada por " + c.th.textContent + (subindo ? ", crescente." : ", decrescente.");
      filtrar();
    });
  });

  const filtro = $("filtro");
  const classe = $("filtro-classe");
  const contagem = $("contagem");
  function filtrar() {
    const q = dobrar(filtro.value.trim());
    const k = classe.value;
    let so = null;
    if (q !== "") {
      const r = buscar(filtro.value);
      if (r.i !== undefined) so = r.i;
    }
    vistos = ordenados.filter((i) => (!k || texto(nucleos[i], "classe") === k) &&
      (so !== null ? i === so : !q || textos[i].includes(q)));
    contagem.textContent = vistos.length + " de " + nucleos.length + " estados fundamentais";
    caixa.scrollTop = 0;
    desenhar();
  }

  function linhaHtml(i) {
    const x = nucleos[i];
    const tr = document.createElement("tr");
    tr.dataset.k = texto(x, "classe");
    tr.dataset.i = i;
    for (const c of colunas) {
      const td = document.createElement("td");
      const v = texto(x, c.campo);
      if (c.campo === "nome") {
        td.className = "k";
        td.append(el("button", { type: "button", classe: "ver" }, v));
      } else {
        td.textContent = v;
        if (v.length > 12) td.title = v;
      }
      if (c.num) td.classList.add("num");
      tr.append(td);
    }
    return tr;
  }
  function espaco(h) {
    const tr = document.createElement("tr");
    tr.className = "espaco";
    tr.setAttribute("aria-hidden", "true");
    const td = document.createElement("td");
    td.colSpan = colunas.length;
    td.style.height = h + "px";
    tr.append(td);
    return tr;
  }
  let desenhados = [-1, -1];
  function desenhar(forcar = true) {
    if (altura === 0) {
      corpo.replaceChildren(linhaHtml(vistos.length ? vistos[0] : 0));
      altura = corpo.rows[0].getBoundingClientRect().height || 24;
    }
    const cab = tabela.tHead.getBoundingClientRect().height;
    const de = Math.max(0, Math.floor((caixa.scrollTop - cab) / altura) - 15);
    const ate = Math.min(vistos.length, de + Math.ceil(caixa.clientHeight / altura) + 30);
    if (!forcar && de === desenhados[0] && ate === desenhados[1]) return;
    desenhados = [de, ate];
    const f = document.createDocumentFragment();
    if (de > 0) f.append(espaco(de * altura));
    for (let r = de; r < ate; r++) f.append(linhaHtml(vistos[r]));
    if (ate < vistos.length) f.append(espaco((vistos.length - ate) * altura));
    corpo.replaceChildren(f);
  }
  let pedido = false;
  caixa.addEventListener("scroll", () => {
    if (pedido) return;
    pedido = true;
    requestAnimationFrame(() => {
      pedido = false;
      desenhar(false);
    });
  });
  corpo.addEventListener("click", (ev) => {
    const tr = ev.target.closest("tr[data-i]");
    if (tr) mostrar(Number(tr.dataset.i), "tabela");
  });
  filtro.addEventListener("input", filtrar);
  classe.addEventListener("change", filtrar);

  const api = {
    atual: null,
    mostrar: (i) => mostrar(i, "api"),
    buscar,
    linhas: () => vistos.map((i) => ({
      nome: texto(nucleos[i], "nome"),
      k: texto(nucleos[i], "classe"),
      celulas: colunas.map((c) => texto(nucleos[i], c.campo)),
      v: colunas.map((c) => { const v = valorOrdem(i, c); return v === null ? "" : String(v); }),
    })),
  };
  window.paginaMedidas = api;
  filtrar();
  // Until a calculation or a search names one, the panel shows the
  // nucleus of the dialogue's own example, 57Fe, when the data hold it.
  const inicial = porNome.get("57Fe");
  if (inicial !== undefined) mostrar(inicial, "inicio");
  window.dispatchEvent(new Event("mc-pagina-pronta"));
}

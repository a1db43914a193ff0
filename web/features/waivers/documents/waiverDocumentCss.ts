/** The style of the on-screen waiver; it travels inside the document so every frame shows it alike. */
export const WAIVER_DOCUMENT_CSS = `
.wvr-doc { position: relative; overflow: hidden; background: #fff; padding: 28px 30px; border: 1px solid #dfe5e2; border-radius: 6px;
  color: #17211d; font-size: 11px; line-height: 1.55; font-family: Inter, "Segoe UI", system-ui, -apple-system, sans-serif; }
.wvr-doc-head { display: flex; justify-content: space-between; align-items: flex-start; gap: 16px; padding-bottom: 10px; border-bottom: 2px solid #16875e; }
.wvr-doc-business { font-size: 14px; font-weight: 700; }
.wvr-doc-store { font-size: 10px; color: #57655f; }
.wvr-doc-ref { text-align: right; }
.wvr-doc-number { font: 700 11px ui-monospace, "SFMono-Regular", Menlo, Consolas, monospace; }
.wvr-doc h1 { margin: 18px 0 14px; font-size: 16px; text-align: center; text-transform: uppercase; letter-spacing: 0.04em; }
.wvr-doc-parties { display: grid; grid-template-columns: 1fr 1fr; gap: 6px 18px; margin: 0 0 16px; }
.wvr-doc-parties div { display: flex; gap: 6px; align-items: baseline; }
.wvr-doc-parties dt { font-weight: 700; color: #57655f; white-space: nowrap; }
.wvr-doc-parties dd { margin: 0; font-weight: 600; flex: 1; }
.wvr-doc-blank { display: inline-block; width: 100%; min-width: 80px; height: 12px; border-bottom: 1px solid #9aa6a1; }
.wvr-doc-clauses { display: grid; gap: 8px; margin: 0; padding-left: 18px; }
.wvr-doc-ack { font-style: italic; color: #46525b; margin: 14px 0 0; }
.wvr-doc-signatures { display: grid; grid-template-columns: 1.5fr 1.1fr 1.1fr; gap: 18px; margin-top: 26px; }
.wvr-doc-sigline { height: 46px; border-bottom: 1px solid #17211d; display: flex; align-items: flex-end; }
.wvr-doc-sigline img { max-height: 52px; max-width: 100%; object-fit: contain; object-position: left bottom; }
.wvr-doc-caption { margin-top: 4px; font-size: 9px; font-weight: 700; text-transform: uppercase; color: #57655f; }
.wvr-doc-void { position: absolute; left: 0; right: 0; top: 42%; text-align: center; font-size: 88px; font-weight: 800;
  color: rgba(201, 50, 67, 0.16); letter-spacing: 0.1em; transform: translateY(-50%) rotate(-24deg); pointer-events: none; }
@media print {
  @page { size: letter; margin: 0.6in; }
  body { margin: 0; }
  .wvr-doc { padding: 0; border: 0; font-size: 12px; }
  .wvr-doc-sigline { height: 56px; }
}
`;

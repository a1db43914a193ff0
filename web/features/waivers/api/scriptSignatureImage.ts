import { bytesToBase64 } from '../../../core/host/bytesToBase64';

const escapeXml = (text: string) =>
  text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&apos;' })[c] ?? c);

/** A demo waiver's on-screen signature: the name in a script font, as an SVG data URL. */
export function scriptSignatureImage(name: string): string {
  const svg =
    '<svg xmlns="http://www.w3.org/2000/svg" width="360" height="110">' +
    `<text x="12" y="72" font-family="Brush Script MT, Segoe Script, cursive" font-size="44" fill="#1b2a4a">${escapeXml(name)}</text></svg>`;
  return `data:image/svg+xml;base64,${bytesToBase64(new TextEncoder().encode(svg))}`;
}

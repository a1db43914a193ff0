import PRODUCT_LOGO_SVG from './productLogo.svg?raw';

/** The product logo, the same document as the `/logo.svg` asset, compiled into the script. */
export const BRAND_LOGO_SVG: string = PRODUCT_LOGO_SVG;

/** The first `href` whose value is a base64 PNG data URL, or undefined. */
export function pngDataUrlOf(svg: string): string | undefined {
  for (const match of svg.matchAll(/\bhref\s*=\s*"([^"]*)"/g)) {
    if (match[1].startsWith('data:image/png;base64,')) return match[1];
  }
  return undefined;
}

/** Taken out of the SVG once, at load. */
export const PRODUCT_LOGO_PNG = pngDataUrlOf(BRAND_LOGO_SVG);

/** Height over width of the product logo. */
export const PRODUCT_LOGO_ASPECT = 266 / 829;

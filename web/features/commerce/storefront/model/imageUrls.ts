import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';

const SRCSET_WIDTHS = [400, 800, 1200] as const;

/** Only https addresses under the image CDN take resizing parameters. */
function cdnUrl(address: string, cdnBase: string): URL | null {
  try {
    const url = new URL(address);
    const base = new URL(cdnBase);
    const basePath = base.pathname.replace(/\/?$/, '/');
    const onCdn = url.protocol === 'https:' && url.origin === base.origin && url.pathname.startsWith(basePath);
    return onCdn ? url : null;
  } catch {
    return null;
  }
}

export function imageUrlForWidth(address: string, width = 800, cdnBase: string = BUILD_SETTINGS.imageCdnHost): string {
  const url = cdnUrl(address, cdnBase);
  if (!url) return address;
  url.searchParams.set('auto', 'format');
  url.searchParams.set('fit', 'crop');
  url.searchParams.set('q', '80');
  url.searchParams.set('w', String(width));
  return url.toString();
}

export function imageSrcSet(address: string, cdnBase: string = BUILD_SETTINGS.imageCdnHost): string | undefined {
  if (!cdnUrl(address, cdnBase)) return undefined;
  return SRCSET_WIDTHS.map((width) => `${imageUrlForWidth(address, width, cdnBase)} ${width}w`).join(', ');
}

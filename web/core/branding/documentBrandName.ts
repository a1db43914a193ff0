import { getDocumentBrand } from './documentBrandState';

/** The brand's name when it has one, else the fallback. */
export function documentBrandName(fallback: string): string {
  return getDocumentBrand()?.name.trim() || fallback;
}

import type { CatalogProvider } from './CatalogRecord';
import {
  CatalogAuthError,
  CatalogConfigError,
  CatalogError,
  CatalogHttpError,
  CatalogInputError,
  CatalogNotFoundError,
  CatalogTransportError,
} from './catalogErrors';
import { errorMessageOf } from './catalogValues';
import { isIcecatConfigured, lookupIcecatByGtin, lookupIcecatByProductCode } from './icecatLookup';
import {
  IcecatAuthError,
  IcecatConfigError,
  IcecatHttpError,
  IcecatMissingGtinError,
  IcecatMissingMpnError,
  IcecatNotFoundError,
} from './icecatErrors';

/** An Icecat failure in the provider-neutral family; other failures become transport errors. */
export function toCatalogError(failure: unknown): CatalogError {
  if (failure instanceof CatalogError) return failure;
  if (failure instanceof IcecatConfigError) return new CatalogConfigError(failure.missing);
  if (failure instanceof IcecatMissingGtinError || failure instanceof IcecatMissingMpnError) return new CatalogInputError(failure.message);
  if (failure instanceof IcecatNotFoundError) return new CatalogNotFoundError(failure.message);
  if (failure instanceof IcecatAuthError) return new CatalogAuthError(failure.message);
  if (failure instanceof IcecatHttpError) return new CatalogHttpError(failure.status);
  return new CatalogTransportError(errorMessageOf(failure));
}

export const icecatProvider: CatalogProvider = {
  id: 'icecat',
  label: 'Icecat',
  get isConfigured() {
    return isIcecatConfigured();
  },
  async lookup({ brand, model, gtin }) {
    try {
      if (gtin?.trim()) return await lookupIcecatByGtin(gtin.trim());
      return await lookupIcecatByProductCode(brand?.trim() ?? '', model?.trim() ?? '');
    } catch (failure) {
      throw toCatalogError(failure);
    }
  },
};

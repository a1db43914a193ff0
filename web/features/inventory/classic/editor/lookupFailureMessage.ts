import { CatalogAuthError, CatalogConfigError, CatalogHttpError, CatalogNotFoundError, CatalogTransportError } from '../catalog/catalogErrors';

const CONTINUE = 'Continue entering details manually.';

/** What the form says when the catalogue lookup of a model serial fails. */
export function lookupFailureMessage(failure: unknown, label: string): string {
  if (failure instanceof CatalogNotFoundError) return `${label} has no data for that brand and model. ${CONTINUE}`;
  if (failure instanceof CatalogAuthError) return `${label} rejected the request (credentials or quota). ${CONTINUE}`;
  if (failure instanceof CatalogConfigError) return `${label} is not configured (${failure.missing.join(', ')}). ${CONTINUE}`;
  if (failure instanceof CatalogHttpError) return `${label} request failed (HTTP ${failure.status}). ${CONTINUE}`;
  if (failure instanceof CatalogTransportError) {
    return `Could not reach ${label}. Check your connection and try again, or continue entering details manually.`;
  }
  return `${label} lookup failed. ${CONTINUE}`;
}

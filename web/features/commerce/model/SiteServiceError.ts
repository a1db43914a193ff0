import { APIClientError } from '../../../core/api/APIClientError';
import { TRANSPORT_ERROR_STATUS } from '../../../core/api/apiConstants';
import { ServiceError } from '../../../core/service/ServiceError';

export type SiteErrorKind = 'validation' | 'conflict' | 'not_found' | 'forbidden' | 'unavailable' | 'unknown';

export type SiteErrorDetails = Record<string, unknown>;

/**
 * A failure of the site services. The e-commerce app is English only, so its message is the service's own
 * text or the fixed one of its case, not a dictionary entry.
 */
export class SiteServiceError extends ServiceError<SiteErrorKind> {
  declare readonly details: SiteErrorDetails;

  constructor(kind: SiteErrorKind, message: string, details: SiteErrorDetails = {}) {
    super(kind, { namespace: 'service', key: 'serviceErrors.UNAVAILABLE' }, details);
    this.name = 'SiteServiceError';
    Object.defineProperty(this, 'message', { value: message, enumerable: false, configurable: true, writable: true });
  }

  get kind(): SiteErrorKind {
    return this.code;
  }
}

const GENERIC_FAILURE = 'Something went wrong. Please try again.';

/** Any failure as a site error; one already is passes unchanged. */
export function normalizeSiteError(error: unknown): SiteServiceError {
  if (error instanceof SiteServiceError) return error;
  const message = error instanceof Error && error.message ? error.message : GENERIC_FAILURE;
  return new SiteServiceError('unknown', message);
}

/** What a page shows for a failure: the known cases in the app's own words, the rest in the service's. */
export function siteErrorMessage(error: unknown): string {
  const failure = normalizeSiteError(error);
  const details = failure.details;
  switch (failure.kind) {
    case 'conflict':
      if ('slug' in details) return 'That slug is already used by another site in this workspace.';
      if ('from' in details) return "That status change isn't allowed from the site's current state.";
      if ('currentVersion' in details) return 'This site changed since you opened it. Close and reopen to edit the latest version.';
      return failure.message;
    case 'forbidden':
      return "You don't have permission to do that. Ask a workspace owner or admin.";
    case 'not_found':
      return 'This site no longer exists. It may have been deleted from another session.';
    default:
      return failure.message;
  }
}

function kindOfStatus(status: number | undefined): SiteErrorKind {
  // The client's time-outs and network failures carry status 0: the service could not be reached.
  if (status === undefined || status === TRANSPORT_ERROR_STATUS || status >= 500) return 'unavailable';
  if (status === 409) return 'conflict';
  if (status === 404) return 'not_found';
  if (status === 401 || status === 403) return 'forbidden';
  if (status === 400 || status === 422) return 'validation';
  return 'unknown';
}

const isDetailsObject = (value: unknown): value is SiteErrorDetails =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** A REST failure as a site error, by its HTTP status. */
export function toSiteServiceError(error: unknown): SiteServiceError {
  if (error instanceof SiteServiceError) return error;
  if (error instanceof APIClientError) {
    const details: SiteErrorDetails = isDetailsObject(error.details) ? { ...error.details } : {};
    const kind = kindOfStatus(error.statusCode);
    if (kind === 'conflict' && 'current_version' in details) {
      details.currentVersion = details.current_version;
      details.expectedVersion = details.expected_version;
    }
    return new SiteServiceError(kind, error.message, details);
  }
  const message = error instanceof Error && error.message ? error.message : 'Request failed.';
  return new SiteServiceError('unknown', message);
}

/**
 * For failures of one product's or collection's change: a conflict or a missing record in the service's own
 * words, which name the product or collection; every other kind as `siteErrorMessage` words it.
 */
export function entityErrorMessage(error: unknown): string {
  const failure = normalizeSiteError(error);
  return failure.kind === 'conflict' || failure.kind === 'not_found' ? failure.message : siteErrorMessage(failure);
}

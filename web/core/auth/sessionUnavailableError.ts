import { APIClientError } from '../api/APIClientError';
import { TRANSPORT_ERROR_STATUS } from '../api/apiConstants';

/** A request that needs a refresh the identity provider could not answer fails like any unreachable server. */
export function sessionUnavailableError(): APIClientError {
  return new APIClientError(
    "Couldn't reach the server. Please check your internet connection and try again.",
    TRANSPORT_ERROR_STATUS,
    'NETWORK_ERROR',
  );
}

import { APIClientError } from '../api/APIClientError';
import { TRANSPORT_ERROR_STATUS } from '../api/apiConstants';
import { TRANSPORT_FAILURE_MESSAGE } from '../api/transportFailureMessage';

/** A request that needs a refresh the identity provider could not answer fails like any unreachable server. */
export function sessionUnavailableError(): APIClientError {
  return new APIClientError(TRANSPORT_FAILURE_MESSAGE, TRANSPORT_ERROR_STATUS, 'NETWORK_ERROR');
}

/** What every request that could not reach its server says, the REST client's and the sign-in's alike. */
export const TRANSPORT_FAILURE_MESSAGE = "Couldn't reach the server. Please check your internet connection and try again.";

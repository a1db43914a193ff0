/** The texts every domain service's failures share: the kinds, and a record changed since it was read. */
export const SERVICE_EN = {
  serviceErrors: {
    unreachable: 'Couldn’t reach the server. Please check your internet connection and try again.',
    changed: 'This record changed since you opened it. Reload it and try again.',
    forbidden: 'Your role doesn’t allow this.',
    NOT_FOUND: 'That record no longer exists.',
    CONFLICT: 'That conflicts with a record that already exists.',
    INVALID_TRANSITION: 'That change isn’t possible in the record’s current state.',
    VALIDATION: 'Some of the values were not accepted. Check them and try again.',
    UNAVAILABLE: 'The service couldn’t complete the request. Please try again.',
  },
};

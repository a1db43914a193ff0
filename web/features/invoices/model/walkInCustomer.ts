/** The customer name of an invoice the service holds no customer name for. */
export const WALK_IN_CUSTOMER = 'Walk-in customer';

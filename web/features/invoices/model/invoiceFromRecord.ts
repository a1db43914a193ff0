// Waivers still read the walk-in name from here; once they import walkInCustomer, this file goes.
export { WALK_IN_CUSTOMER } from './walkInCustomer';

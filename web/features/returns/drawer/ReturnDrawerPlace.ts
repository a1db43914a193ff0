/** Where in the drawer a failure is shown: by the receipt, the next step, or the manage section. */
export type ReturnDrawerPlace = 'receipt' | 'next' | 'manage';

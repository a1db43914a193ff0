// What other domains may use of returns; everything else stays inside.

// Returns of an invoice
export type { ReturnRecord } from './model/ReturnRecord';
export { createReturnsService } from './api/createReturnsService';
export { useReturnList } from './list/useReturnList';
export { returnsForInvoice } from './rules/returnsForInvoice';
export { linkedReturnSummary } from './rules/linkedReturnSummary';
export { isReturnableInvoice } from './rules/isReturnableInvoice';
export { eligibleReturnUnits } from './rules/eligibleReturnUnits';
export { returnValue } from './rules/returnValue';

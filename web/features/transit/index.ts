// What other domains may use of transit; everything else stays inside.

// Transit service and its state
export type { TransitService } from './api/TransitService';
export { TransitApi } from './api/TransitApi';
export type { TransitStatus } from './provider/TransitContextValue';
export type { TransitMovement } from './model/TransitMovement';
export { TransitProvider } from './provider/TransitProvider';
export { useTransit } from './provider/useTransit';
export { TransitError } from './model/TransitError';

// Moving stock
export { MoveDialog } from './move/MoveDialog';
export { TransferStockDialog } from './move/TransferStockDialog';
export { TransitModal } from './components/TransitModal';

// Receipts
export type { TransitReceipt } from './model/TransitReceipt';
export { printTransitReceipt } from './receipt/printTransitReceipt';
export { receiptNumber } from './receipt/receiptNumber';

// Older screens' transit locations
export type { ClassicTransitLocation } from './model/ClassicTransitLocation';
export { listTransitLocations } from './classic/api/listTransitLocations';
export { sendToTransit } from './classic/api/sendToTransit';

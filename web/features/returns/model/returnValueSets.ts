import type { RefundMethod, ReturnReason, ReturnResolution, ReturnStage } from './ReturnRecord';

/** Picker and filter order. */
export const RETURN_REASONS: readonly ReturnReason[] = ['Defective', 'Wrong item', 'Damaged in delivery', 'Not as described', 'Changed mind', 'Other'];

/** Tab order. */
export const RETURN_STAGES: readonly ReturnStage[] = ['All', 'Received', 'Inspection', 'Decision', 'On hold', 'Completed'];

export const REFUND_METHODS: readonly RefundMethod[] = ['Original payment method', 'Cash', 'Bank transfer'];

/** Filter order. */
export const RETURN_RESOLUTIONS: readonly ReturnResolution[] = ['Exchange', 'Store credit', 'Refund'];

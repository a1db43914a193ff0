import type { WaiverRecord } from '../model/WaiverRecord';

export interface WaiverMetrics {
  pending: number;
  signedThisMonth: number;
  /** Whole percent of the signed waivers signed on screen; 0 when none is signed. */
  onScreenShare: number;
  voided: number;
}

export function waiverMetrics(waivers: readonly WaiverRecord[], now: Date = new Date()): WaiverMetrics {
  const monthStart = new Date(now.getFullYear(), now.getMonth(), 1).getTime();
  const signed = waivers.filter((waiver) => waiver.status === 'Signed');
  const onScreen = signed.filter((waiver) => waiver.signatureMethod === 'On screen').length;
  return {
    pending: waivers.filter((waiver) => waiver.status === 'Pending signature').length,
    signedThisMonth: signed.filter((waiver) => waiver.signedAt !== null && Date.parse(waiver.signedAt) >= monthStart).length,
    onScreenShare: signed.length === 0 ? 0 : Math.round((onScreen / signed.length) * 100),
    voided: waivers.filter((waiver) => waiver.status === 'Voided').length,
  };
}

export type KpiTone = 'positive' | 'attention' | 'neutral';

export type KpiCardId = 'revenue' | 'forecast' | 'sell-through' | 'risk';

export interface KpiCard {
  id: KpiCardId;
  label: string;
  /** Shown in an info tip. */
  hint: string;
  value: string;
  change: string;
  context: string;
  tone: KpiTone;
}

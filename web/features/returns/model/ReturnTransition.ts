import type { ReturnOutcome, ReturnStatus } from './ReturnRecord';

export interface ReturnTransition {
  to: ReturnStatus;
  /** Translated when the list is made. */
  label: string;
  /** Only on the steps into Complete. */
  outcome?: ReturnOutcome;
  tone: 'primary' | 'neutral' | 'danger';
}

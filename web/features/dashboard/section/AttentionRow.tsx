import { ChevronRight } from 'lucide-react';
import type { ReactNode } from 'react';

export type AttentionTone = 'amber' | 'red' | 'blue';

export interface AttentionRowProps {
  icon: ReactNode;
  tone: AttentionTone;
  title: string;
  detail: string;
  count: string;
  /** The badge takes its tone only while there is something to attend to. */
  alert: boolean;
  onClick: () => void;
}

/** One list the dashboard points at, with its count; opens that list filtered. */
export function AttentionRow({ icon, tone, title, detail, count, alert, onClick }: AttentionRowProps) {
  return (
    <button type="button" className="attention-row dash-attention-row" onClick={onClick}>
      <span className={`attention-icon metric-icon--${tone}`}>{icon}</span>
      <span className="dash-attention-text">
        <strong>{title}</strong>
        <small>{detail}</small>
      </span>
      <span className={`count ${alert ? `count--${tone}` : 'count--zero'}`}>{count}</span>
      <ChevronRight size={16} aria-hidden="true" />
    </button>
  );
}

import type { ReactNode } from 'react';
import { InfoHint } from '../ui/InfoHint';
import type { MetricAction } from './MetricAction';
import type { MetricTone } from './MetricTone';

export interface MetricCardProps {
  icon: ReactNode;
  tone: MetricTone;
  label: string;
  value: string;
  detail: string;
  /** A dash stands for the figure until it is there. */
  loading?: boolean;
  /** Explains the figure next to its label. */
  hint?: string;
  /** Names the card itself, for a screen reader walking the row. */
  named?: boolean;
  /** The section's style hooks for the label, figure and detail lines. */
  labelClassName?: string;
  valueClassName?: string;
  detailClassName?: string;
  /** Under the detail, e.g. a "View" cue on a clickable card. */
  note?: ReactNode;
  /** After the text, e.g. a cue the sheet places at the card's end. */
  children?: ReactNode;
  action?: MetricAction;
}

/** One summary figure of a section, with its icon and the line that explains it; with an action, a button. */
export function MetricCard(props: MetricCardProps) {
  const { icon, tone, label, hint, action } = props;
  const body = (
    <>
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span className={props.labelClassName}>
          {label}
          {hint && <InfoHint label={label} text={hint} />}
        </span>
        <strong className={props.valueClassName}>{props.loading ? '—' : props.value}</strong>
        <small className={props.detailClassName}>{props.detail}</small>
        {props.note}
      </div>
      {props.children}
    </>
  );
  if (!action)
    return (
      <article className="metric" aria-label={props.named ? label : undefined}>
        {body}
      </article>
    );
  return (
    <button type="button" className={`metric ${action.className}`} aria-label={action.label} onClick={action.onClick}>
      {body}
    </button>
  );
}

export type HealthTone = 'green' | 'amber' | 'red' | 'blue';

export interface HealthBarProps {
  label: string;
  value: string;
  /** A percentage text, such as "40%". */
  width: string;
  tone: HealthTone;
}

export function HealthBar({ label, value, width, tone }: HealthBarProps) {
  return (
    <div className="health-row">
      <span>{label}</span>
      <div aria-hidden="true">
        <div className={`health-fill health-fill--${tone}`} style={{ width }} />
      </div>
      <strong>{value}</strong>
    </div>
  );
}

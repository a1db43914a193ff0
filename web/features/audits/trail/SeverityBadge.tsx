import { useT } from '../../../core/i18n/useT';

const KEYS: Record<string, string> = { Normal: 'severity.normal', Warning: 'severity.warning', Adjustment: 'severity.adjustment', Critical: 'severity.critical' };

export function useSeverityLabel() {
  const { t } = useT('audit');
  return (severity: string) => (KEYS[severity] ? t(KEYS[severity]) : severity);
}

export function SeverityBadge({ severity }: { severity: string }) {
  const label = useSeverityLabel();
  return <span className={`audit-severity audit-severity--${severity.toLowerCase()}`}>{label(severity)}</span>;
}

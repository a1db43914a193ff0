import { Check } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

const STEPS = ['received', 'inspection', 'decision', 'completed'] as const;
const STEP_INDEX: Record<string, number> = { Received: 0, Inspection: 1, 'On hold': 1, Decision: 2, Completed: 3 };

/** Where the return stands among its four steps; on hold it waits at inspection. */
export function ReturnStepper({ stage }: { stage: string }) {
  const { t } = useT('returns');
  const current = STEP_INDEX[stage] ?? 3;
  return (
    <ol className={`ret-stepper${stage === 'On hold' ? ' on-hold' : ''}`} aria-label={t('drawer.progress')}>
      {STEPS.map((step, index) => {
        const state = index < current ? 'done' : index === current ? 'current' : '';
        return (
          <li key={step} className={state} aria-current={index === current ? 'step' : undefined}>
            <span>{index < current || (index === current && step === 'completed') ? <Check size={12} aria-hidden="true" /> : index + 1}</span>
            {t(`drawer.stepper.${step}`)}
          </li>
        );
      })}
    </ol>
  );
}

import { Check } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

const STEPS = ['template', 'invoice', 'details', 'preview'] as const;

export function WizardStepBar({ step }: { step: number }) {
  const { t } = useT('waivers');
  return (
    <ol className="wvr-steps">
      {STEPS.map((name, index) => {
        const number = index + 1;
        const state = number === step ? 'active' : number < step ? 'done' : 'todo';
        return (
          <li key={name} className={`wvr-steps-item wvr-steps-item--${state}`} aria-current={state === 'active' ? 'step' : undefined}>
            <span className="wvr-steps-number">{state === 'done' ? <Check size={12} aria-hidden="true" /> : number}</span>
            {t(`wizard.steps.${name}`)}
          </li>
        );
      })}
    </ol>
  );
}

import { Minus, Moon, Monitor, Plus, RotateCcw, Sun } from 'lucide-react';
import { useId } from 'react';
import { useTranslation } from 'react-i18next';
import { ModalDialog } from '../ui/ModalDialog';
import { DEFAULT_SCALE, DISPLAY_SCALES, scalePercent, stepScale, type DisplayScale } from './displayScale';
import { shortcutModifier } from './shortcutModifier';
import type { Theme } from './theme';
import { DialogHeader } from '../section/DialogHeader';

const SCALE_NAMES: Record<DisplayScale, string> = {
  0.8: 'smaller',
  0.9: 'small',
  1: 'default',
  1.1: 'large',
  1.25: 'larger',
  1.5: 'largest',
};

interface DisplaySettingsDialogProps {
  scale: DisplayScale;
  onChange: (scale: DisplayScale) => void;
  theme?: Theme;
  onThemeChange?: (theme: Theme) => void;
  onClose: () => void;
}

const optionClass =
  'flex cursor-pointer items-center justify-center gap-2 rounded-lg border px-3 py-2 text-sm transition-colors ' +
  'border-slate-200 hover:border-accent-teal has-[:checked]:border-accent-teal has-[:checked]:bg-accent-teal/10 ' +
  'has-[:focus-visible]:ring-2 has-[:focus-visible]:ring-accent-teal/40 ' +
  'dark:border-slate-600 dark:has-[:checked]:bg-accent-teal/20';

const iconButtonClass =
  'flex h-9 w-9 items-center justify-center rounded-lg border border-slate-200 text-primary-darkest hover:bg-slate-100 ' +
  'disabled:cursor-not-allowed disabled:opacity-40 dark:border-slate-600 dark:text-slate-100 dark:hover:bg-slate-700';

export function DisplaySettingsDialog({ scale, onChange, theme = 'light', onThemeChange, onClose }: DisplaySettingsDialogProps) {
  const { t } = useTranslation();
  const titleId = useId();
  const modifier = shortcutModifier();

  return (
    <ModalDialog
      overlayClassName="qmh-overlay fixed inset-0 z-[2000] flex items-center justify-center bg-slate-900/50 p-4"
      className="qmh-dialog w-full max-w-md overflow-y-auto rounded-2xl bg-white p-6 text-primary-darkest shadow-2xl dark:bg-workspace-navy-soft dark:text-slate-100"
      labelledBy={titleId}
      initialFocus="input[type=radio]:checked"
      onDismiss={onClose}
    >
      <DialogHeader
        className="mb-5 flex items-start gap-3"
        icon={
          <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-accent-teal/15 text-accent-teal">
            <Monitor size={20} aria-hidden="true" />
          </span>
        }
        titleId={titleId}
        title={t('displaySettings.title')}
        titleClassName="text-lg font-semibold"
        textClassName="flex-1"
        subtitle={<p className="text-sm text-primary-dark dark:text-slate-300">{t('displaySettings.subtitle')}</p>}
        close={{ label: t('displaySettings.close'), className: iconButtonClass, onClose }}
      />

      {onThemeChange && (
        <section className="mb-5">
          <h3 className="mb-2 text-sm font-medium">{t('displaySettings.appearance')}</h3>
          <div role="radiogroup" aria-label={t('displaySettings.appearance')} className="grid grid-cols-2 gap-2">
            {(['light', 'dark'] as const).map((option) => (
              <label key={option} className={optionClass}>
                <input
                  type="radio"
                  name={`${titleId}-theme`}
                  className="sr-only"
                  checked={theme === option}
                  onChange={() => onThemeChange(option)}
                />
                {option === 'light' ? <Sun size={16} aria-hidden="true" /> : <Moon size={16} aria-hidden="true" />}
                {t(`displaySettings.${option}`)}
              </label>
            ))}
          </div>
        </section>
      )}

      <section className="mb-4">
        <div className="mb-2 flex items-center gap-3">
          <h3 className="flex-1 text-sm font-medium">{t('displaySettings.textSize')}</h3>
          <button
            type="button"
            className={iconButtonClass}
            aria-label={t('displaySettings.makeSmaller')}
            disabled={scale === DISPLAY_SCALES[0]}
            onClick={() => onChange(stepScale(scale, -1))}
          >
            <Minus size={16} aria-hidden="true" />
          </button>
          <span aria-live="polite" className="w-12 text-center text-sm font-semibold tabular-nums">
            {scalePercent(scale)}
          </span>
          <button
            type="button"
            className={iconButtonClass}
            aria-label={t('displaySettings.makeLarger')}
            disabled={scale === DISPLAY_SCALES[DISPLAY_SCALES.length - 1]}
            onClick={() => onChange(stepScale(scale, 1))}
          >
            <Plus size={16} aria-hidden="true" />
          </button>
        </div>
        <div role="radiogroup" aria-label={t('displaySettings.textSize')} className="grid grid-cols-3 gap-2">
          {DISPLAY_SCALES.map((step) => (
            <label key={step} className={`${optionClass} flex-col gap-1`}>
              <input
                type="radio"
                name={`${titleId}-scale`}
                className="sr-only"
                checked={scale === step}
                onChange={() => onChange(step)}
              />
              <span aria-hidden="true" className="font-semibold leading-none" style={{ fontSize: `${Math.round(15 * step)}px` }}>
                Aa
              </span>
              <span className="text-center text-xs leading-tight">{`${t(`displaySettings.scales.${SCALE_NAMES[step]}`)} · ${scalePercent(step)}`}</span>
            </label>
          ))}
        </div>
      </section>

      <p className="mb-5 flex flex-wrap items-center gap-x-1.5 gap-y-1 text-xs text-primary-dark dark:text-slate-300">
        <span>{t('displaySettings.shortcuts.intro')}</span>
        {(
          [
            ['+', 'larger'],
            ['\u2212', 'smaller'],
            ['0', 'reset'],
          ] as const
        ).map(([key, meaning]) => (
          <span key={meaning} className="inline-flex items-center gap-1.5 whitespace-nowrap">
            <kbd className="qmh-kbd">{`${modifier} ${key}`}</kbd>
            <span>{t(`displaySettings.shortcuts.${meaning}`)}</span>
          </span>
        ))}
      </p>

      <footer className="flex items-center justify-between gap-3">
        <button
          type="button"
          className="flex items-center gap-2 rounded-lg px-3 py-2 text-sm text-primary-dark hover:bg-slate-100 disabled:cursor-not-allowed disabled:opacity-40 dark:text-slate-300 dark:hover:bg-slate-700"
          disabled={scale === DEFAULT_SCALE}
          onClick={() => onChange(DEFAULT_SCALE)}
        >
          <RotateCcw size={15} aria-hidden="true" />
          {t('displaySettings.reset')}
        </button>
        <button
          type="button"
          className="rounded-lg bg-accent-teal px-5 py-2 text-sm font-semibold text-white hover:bg-workspace-accent"
          onClick={onClose}
        >
          {t('displaySettings.done')}
        </button>
      </footer>
    </ModalDialog>
  );
}

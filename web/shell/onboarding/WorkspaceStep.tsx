import { AlertCircle, ArrowRight, Building2, Check, CircleX, Hash, Loader2 } from 'lucide-react';
import { useId, useRef, useState, type FormEvent, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { validateWorkspaceSlug } from './validateWorkspaceSlug';
import { nameProblemOf, slugProblemOf, type StepMessage } from './workspaceStepProblems';
import { MAX_SLUG_LENGTH, MAX_WORKSPACE_NAME_LENGTH, type SlugAvailability } from './workspaceSlugRules';

interface WorkspaceStepProps {
  current: number;
  total: number;
  name: string;
  slug: string;
  availability: SlugAvailability;
  suggestions: readonly string[];
  saving?: boolean;
  /** Text key of the error box; "" for none. */
  error?: string;
  onName: (text: string) => void;
  onSlug: (text: string) => void;
  onRecheck: () => void;
  onContinue: () => void;
}

const input =
  'w-full rounded-lg border border-slate-300 bg-white py-2.5 pl-10 pr-3 text-sm text-workspace-navy shadow-sm placeholder:text-slate-400 ' +
  'focus:border-accent-teal focus:outline-none focus:ring-2 focus:ring-accent-teal/30 aria-[invalid=true]:border-error ' +
  'dark:border-slate-600 dark:bg-workspace-navy dark:text-slate-100 dark:placeholder:text-slate-500';

export function WorkspaceStep(props: WorkspaceStepProps) {
  const { current, total, name, slug, availability, suggestions, saving = false, error = '' } = props;
  const { t } = useTranslation();
  const id = useId();
  const nameRef = useRef<HTMLInputElement>(null);
  const slugRef = useRef<HTMLInputElement>(null);
  const [attempted, setAttempted] = useState(false);

  const nameProblem = nameProblemOf(name);
  const slugProblem = slugProblemOf(slug, availability);
  const showNameProblem = attempted && nameProblem !== null;
  const text = (message: StepMessage) => t(message.key, message.values);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (nameProblem || slugProblem) {
      setAttempted(true);
      if (slug && !validateWorkspaceSlug(slug) && (availability === 'error' || availability === 'idle')) props.onRecheck();
      (nameProblem ? nameRef : slugRef).current?.focus();
      return;
    }
    props.onContinue();
  };

  let status: ReactNode;
  if (availability === 'taken') {
    status = (
      <span className="flex items-center gap-1.5 text-red-600 dark:text-red-400">
        <CircleX size={14} aria-hidden="true" />
        {t('onboarding.workspace.taken', { slug })}
      </span>
    );
  } else if (availability === 'error') {
    status = <span className="text-red-600 dark:text-red-400">{t('onboarding.workspace.errors.slugUnchecked')}</span>;
  } else if (availability === 'invalid' && slugProblem) {
    status = <span className="text-red-600 dark:text-red-400">{text(slugProblem)}</span>;
  } else if (attempted && slugProblem) {
    status = (
      <span className="flex items-center gap-1.5 text-red-600 dark:text-red-400">
        {availability === 'checking' ? <Loader2 size={14} className="animate-spin" aria-hidden="true" /> : <AlertCircle size={14} aria-hidden="true" />}
        {text(slugProblem)}
      </span>
    );
  } else if (availability === 'checking') {
    status = (
      <span className="flex items-center gap-1.5 text-slate-500 dark:text-slate-400">
        <Loader2 size={14} className="animate-spin" aria-hidden="true" />
        {t('onboarding.workspace.checking')}
      </span>
    );
  } else if (availability === 'available') {
    status = (
      <span className="flex items-center gap-1.5 text-success-dark dark:text-success">
        <Check size={14} aria-hidden="true" />
        {t('onboarding.workspace.available', { slug })}
      </span>
    );
  } else {
    status = <span className="text-slate-500 dark:text-slate-400">{t('onboarding.workspace.slugHint')}</span>;
  }

  const slugInvalid = ['taken', 'invalid', 'error'].includes(availability) || (attempted && slugProblem !== null);

  return (
    <section aria-labelledby={`${id}-title`} className="mx-auto w-full max-w-[36rem]">
      <p className="hidden text-xs font-semibold tracking-wide text-accent-teal uppercase sm:block">{t('onboarding.stepOf', { current, total })}</p>
      <h1 id={`${id}-title`} className="mt-2 text-3xl font-bold tracking-tight">
        {t('onboarding.workspace.title')}
      </h1>
      <p className="mt-2 text-slate-500 dark:text-slate-400">{t('onboarding.workspace.lead')}</p>
      <form noValidate onSubmit={submit} className="mt-8 flex flex-col gap-5 rounded-2xl bg-white p-6 shadow-xl ring-1 ring-slate-200 dark:bg-workspace-navy-soft dark:ring-white/10">
        <div className="flex flex-col gap-1.5">
          <label htmlFor={`${id}-name`} className="text-sm font-medium">
            {t('onboarding.workspace.nameLabel')}
          </label>
          <div className="relative">
            <Building2 size={16} aria-hidden="true" className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-slate-400" />
            <input
              ref={nameRef}
              id={`${id}-name`}
              autoFocus
              maxLength={MAX_WORKSPACE_NAME_LENGTH}
              placeholder={t('onboarding.workspace.namePlaceholder')}
              value={name}
              onChange={(event) => props.onName(event.target.value)}
              aria-invalid={showNameProblem}
              aria-describedby={showNameProblem ? `${id}-name-problem ${id}-name-hint` : `${id}-name-hint`}
              className={input}
            />
          </div>
          {showNameProblem && nameProblem && (
            <p id={`${id}-name-problem`} className="flex items-center gap-1.5 text-xs text-red-600 dark:text-red-400">
              <AlertCircle size={14} aria-hidden="true" />
              {text(nameProblem)}
            </p>
          )}
          <p id={`${id}-name-hint`} className="text-xs text-slate-500 dark:text-slate-400">
            {t('onboarding.workspace.nameHint')}
          </p>
        </div>
        <div className="flex flex-col gap-1.5">
          <label htmlFor={`${id}-slug`} className="text-sm font-medium">
            {t('onboarding.workspace.slugLabel')}
          </label>
          <div className="relative">
            <Hash size={16} aria-hidden="true" className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-slate-400" />
            <input
              ref={slugRef}
              id={`${id}-slug`}
              maxLength={MAX_SLUG_LENGTH}
              autoCapitalize="none"
              spellCheck={false}
              placeholder={t('onboarding.workspace.slugPlaceholder')}
              value={slug}
              onChange={(event) => props.onSlug(event.target.value)}
              aria-invalid={slugInvalid}
              aria-describedby={`${id}-slug-status`}
              className={`${input} font-mono`}
            />
          </div>
          <p id={`${id}-slug-status`} aria-live="polite" className="min-h-5 text-xs">
            {status}
          </p>
          {suggestions.length > 0 && (
            <div className="flex flex-wrap items-center gap-2 text-xs">
              <span className="text-slate-500 dark:text-slate-400">{t('onboarding.workspace.suggestionsLabel')}</span>
              {suggestions.map((suggestion) => (
                <button
                  key={suggestion}
                  type="button"
                  onClick={() => props.onSlug(suggestion)}
                  className="rounded-full border border-accent-teal/40 bg-accent-teal/10 px-2.5 py-1 font-mono text-accent-teal hover:bg-accent-teal/20"
                >
                  {suggestion}
                </button>
              ))}
            </div>
          )}
        </div>
        {error && (
          <div role="alert" className="flex items-start gap-2 rounded-lg border border-error/30 bg-error/10 p-3 text-sm text-red-700 dark:text-red-300">
            <AlertCircle size={16} className="mt-0.5 shrink-0" aria-hidden="true" />
            {t(error)}
          </div>
        )}
        <button
          type="submit"
          disabled={saving}
          className="flex w-full items-center justify-center gap-2 rounded-lg bg-accent-teal px-4 py-2.5 text-sm font-semibold text-white shadow-sm hover:bg-workspace-accent disabled:cursor-not-allowed disabled:opacity-60"
        >
          {saving ? (
            <>
              <Loader2 size={16} className="animate-spin" aria-hidden="true" />
              {t('onboarding.workspace.saving')}
            </>
          ) : (
            <>
              {t('onboarding.workspace.continue')}
              <ArrowRight size={16} aria-hidden="true" />
            </>
          )}
        </button>
      </form>
    </section>
  );
}

import { Check } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link, useNavigate } from 'react-router-dom';
import { APIClientError } from '../../core/api/APIClientError';
import { LanguageButton } from '../../core/preferences/LanguageButton';
import { ThemeButton } from '../../core/preferences/ThemeButton';
import { usePreferences } from '../../core/preferences/usePreferences';
import { ProductLogo } from '../../core/ui/ProductLogo';
import { ONBOARDING_STEPS } from './onboardingSteps';
import type { OnboardingService } from './OnboardingService';
import { previewOnboardingService } from './previewOnboardingService';
import { slugify } from './slugify';
import { suggestSlugs } from './suggestSlugs';
import { validateWorkspaceSlug } from './validateWorkspaceSlug';
import type { SlugAvailability } from './workspaceSlugRules';
import { WorkspaceStep } from './WorkspaceStep';

const CHECK_QUIET_MS = 350;

interface OnboardingWizardProps {
  service?: OnboardingService;
  preview?: boolean;
  /** Awaited when the flow ends; without it the wizard goes to "/dashboard". */
  onFinished?: () => Promise<void>;
  exit?: { label: string; onClick: () => void };
}

interface CreatedWorkspace {
  id: string;
  name: string;
  slug: string;
}

const prefButton =
  'flex h-9 min-w-9 items-center justify-center rounded-lg border border-slate-300 px-2 text-sm font-semibold ' +
  'text-workspace-navy hover:bg-slate-100 dark:border-slate-600 dark:text-slate-100 dark:hover:bg-white/10';

const isConflict = (failure: unknown) => failure instanceof APIClientError && failure.statusCode === 409;

export function OnboardingWizard({ service = previewOnboardingService, preview = service === previewOnboardingService, onFinished, exit }: OnboardingWizardProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const preferences = usePreferences();
  const dark = preferences ? preferences.theme === 'dark' : document.documentElement.getAttribute('data-theme') === 'dark';

  const [step] = useState(ONBOARDING_STEPS[0]);
  const [name, setName] = useState('');
  const [slug, setSlug] = useState('');
  const [slugEdited, setSlugEdited] = useState(false);
  const [availability, setAvailability] = useState<SlugAvailability>('idle');
  const [recheckCount, setRecheckCount] = useState(0);
  const [suggestions, setSuggestions] = useState<string[]>([]);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  const [created, setCreated] = useState<CreatedWorkspace | null>(null);

  const current = ONBOARDING_STEPS.indexOf(step) + 1;
  const total = ONBOARDING_STEPS.length;

  useEffect(() => {
    if (!slug) return setAvailability('idle');
    if (created && slug === created.slug) return setAvailability('available');
    if (validateWorkspaceSlug(slug)) return setAvailability('invalid');
    setAvailability('checking');
    // A newer check cancels this one: its timer is cleared and a late answer is ignored.
    let live = true;
    const timer = setTimeout(() => {
      service.isSlugAvailable(slug).then(
        (free) => live && setAvailability(free ? 'available' : 'taken'),
        () => live && setAvailability('error'),
      );
    }, CHECK_QUIET_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [slug, service, created, recheckCount]);

  useEffect(() => {
    setSuggestions([]);
    if (availability !== 'taken') return;
    let live = true;
    const candidates = suggestSlugs(slug, () => false);
    void Promise.all(candidates.map((candidate) => service.isSlugAvailable(candidate).catch(() => false))).then((free) => {
      if (live) setSuggestions(candidates.filter((_, index) => free[index]));
    });
    return () => {
      live = false;
    };
  }, [availability, slug, service]);

  const changeName = (text: string) => {
    setName(text);
    if (!slugEdited) setSlug(slugify(text));
  };
  const changeSlug = (text: string) => {
    setSlugEdited(true);
    setSlug(text.toLowerCase().replace(/\s+/g, '-'));
  };

  const finish = async (): Promise<void> => {
    if (!onFinished) return navigate('/dashboard');
    try {
      await onFinished();
    } catch {
      // The workspace exists; Continue finishes again (or renames it first).
      setError('onboarding.workspace.errors.createFailed');
      setSaving(false);
    }
  };

  const save = async () => {
    if (saving) return;
    setSaving(true);
    setError('');
    const trimmed = name.trim();
    if (created) {
      if (trimmed !== created.name || slug !== created.slug) {
        try {
          await service.updateWorkspace({ id: created.id, name: trimmed, slug });
        } catch (failure) {
          setError(isConflict(failure) ? 'onboarding.workspace.errors.renameTaken' : 'onboarding.workspace.errors.renameFailed');
          setSaving(false);
          return;
        }
        setCreated({ id: created.id, name: trimmed, slug });
      }
    } else {
      try {
        const { id } = await service.createWorkspace({ name: trimmed, slug });
        setCreated({ id, name: trimmed, slug });
      } catch (failure) {
        if (isConflict(failure)) setAvailability('taken');
        else setError('onboarding.workspace.errors.createFailed');
        setSaving(false);
        return;
      }
    }
    await finish();
  };

  const stepName = t(`onboarding.steps.${step}`);
  return (
    <div
      data-testid="onboarding-page"
      data-theme={dark ? 'dark' : 'light'}
      className="min-h-screen bg-workspace-surface text-workspace-navy dark:bg-workspace-navy dark:text-slate-100"
    >
      {preview && <p className="bg-amber-400 px-4 py-1.5 text-center text-xs font-semibold text-amber-950">{t('onboarding.previewBanner')}</p>}
      <header className="sticky top-0 z-10 h-16 border-b border-slate-200 bg-workspace-surface/90 backdrop-blur dark:border-white/10 dark:bg-workspace-navy/90">
        <div className="mx-auto flex h-full max-w-[72rem] items-center gap-6 px-4 sm:px-6">
          <ProductLogo onDark={dark} className="h-8 w-auto" />
          <ol aria-label={t('onboarding.stepsLabel')} className="hidden items-center gap-2 sm:flex">
            {ONBOARDING_STEPS.map((id, index) => {
              const passed = index + 1 < current;
              const isCurrent = index + 1 === current;
              return (
                <li key={id} aria-current={isCurrent ? 'step' : undefined} className="flex items-center gap-2">
                  {index > 0 && <span aria-hidden="true" className={`h-px w-6 ${passed || isCurrent ? 'bg-accent-teal' : 'bg-slate-300 dark:bg-slate-600'}`} />}
                  <span
                    className={`flex items-center gap-2 rounded-full px-3 py-1 text-xs font-semibold ${
                      isCurrent ? 'bg-accent-teal/15 text-accent-teal' : 'text-slate-500 dark:text-slate-400'
                    }`}
                  >
                    <span className="flex h-5 w-5 items-center justify-center rounded-full bg-accent-teal text-[11px] text-white">
                      {passed ? <Check size={12} aria-hidden="true" /> : index + 1}
                    </span>
                    {t(`onboarding.steps.${id}`)}
                  </span>
                </li>
              );
            })}
          </ol>
          <div className="ml-auto flex items-center gap-2">
            <LanguageButton className={prefButton} />
            <ThemeButton className={prefButton} />
            {exit ? (
              <button type="button" onClick={exit.onClick} className="px-2 text-sm font-medium text-slate-500 hover:text-workspace-navy dark:text-slate-400 dark:hover:text-slate-100">
                {exit.label}
              </button>
            ) : (
              <Link to="/" className="px-2 text-sm font-medium text-slate-500 hover:text-workspace-navy dark:text-slate-400 dark:hover:text-slate-100">
                {t('onboarding.exit')}
              </Link>
            )}
          </div>
        </div>
      </header>
      <div data-testid="onboarding-mobile-steps" className="px-4 pt-4 sm:hidden">
        <p className="text-xs font-semibold text-slate-500 dark:text-slate-400">{t('onboarding.stepOfNamed', { current, total, name: stepName })}</p>
        <div
          role="progressbar"
          aria-label={t('onboarding.progressLabel')}
          aria-valuemin={1}
          aria-valuemax={total}
          aria-valuenow={current}
          className="mt-2 h-1.5 overflow-hidden rounded-full bg-slate-200 dark:bg-white/10"
        >
          <div className="h-full bg-accent-teal" style={{ width: `${(current / total) * 100}%` }} />
        </div>
      </div>
      <main className="mx-auto max-w-[72rem] px-4 py-10 sm:px-6 sm:py-16">
        <WorkspaceStep
          current={current}
          total={total}
          name={name}
          slug={slug}
          availability={availability}
          suggestions={suggestions}
          saving={saving}
          error={error}
          onName={changeName}
          onSlug={changeSlug}
          onRecheck={() => setRecheckCount((count) => count + 1)}
          onContinue={() => void save()}
        />
      </main>
    </div>
  );
}

export const EMAIL_FAILURE_REASONS = ['not_configured', 'provider_error', 'pdf_failed'] as const;

export type EmailFailureReason = (typeof EMAIL_FAILURE_REASONS)[number];

export function isEmailFailureReason(value: unknown): value is EmailFailureReason {
  return (EMAIL_FAILURE_REASONS as readonly unknown[]).includes(value);
}

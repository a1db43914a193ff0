/** The wizard's only road to the outside. */
export interface OnboardingService {
  /** Rejects when the check cannot be made. */
  isSlugAvailable(slug: string): Promise<boolean>;
  /** Rejects with an `APIClientError`, status 409 when the ID is taken. */
  createWorkspace(workspace: { name: string; slug: string }): Promise<{ id: string }>;
  updateWorkspace(workspace: { id: string; name: string; slug: string }): Promise<void>;
}

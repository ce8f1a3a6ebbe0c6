/*
 * Runs Bullet's contact search and its solver as two separate stages. FindMeetings updates the
 * bounds of moved volumes and reports the manifolds that have contacts; Solve takes the manifolds
 * its caller chose and works on pooled rigid bodies loaded from the motions. The world holds only
 * colliders, so manifolds are pointed at the pooled bodies for the solve and back at the colliders
 * afterwards. Manifolds belong to the dispatcher, so a meeting must not be kept past the next
 * search or the removal of one of its volumes.
 */
#include "engine/physics/3d/bullet_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/3d/bullet_math.h"
#include "engine/physics/3d/collision_volume.h"
#include "engine/physics/physics_material.h"

namespace {

/// With fewer, a heap of balls keeps trembling and never falls asleep.
constexpr int SOLVER_ITERATIONS = 24;
/// The share of an overlap that one step undoes.
constexpr float OVERLAP_RECOVERY = 0.5f;
/// Resting bodies sink in this far, which keeps their contact from flickering.
constexpr float RESTING_OVERLAP = 0.002f;

// Works for colliders only. The pooled bodies have no user pointer, so it must not be used on the
// sides of a manifold while that is bound.
CollisionVolume& VolumeOf(const btCollisionObject* object) {
    return *static_cast<CollisionVolume*>(object->getUserPointer());
}

class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        // Clears Bullet's default of fitting the contact breaking distance to the size of the
        // shapes, so one fixed distance holds for all.
        setDispatcherFlags(0);
        // Exact, and far cheaper than the general test when a ball is deep inside a trigger.
        boxSphere.m_swapped = true;
        Use(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox);
        Use(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere);
    }

    // A pair at rest is not tested again, but its manifold stays with its contacts, so
    // FindMeetings goes on reporting it.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return VolumeOf(a).moved || VolumeOf(b).moved;
    }

private:
    // Bullet keeps the pointer, so the algorithm must live as long as the dispatcher. The first
    // table serves the pair search, the second the contactPairTest in Overlap.
    void Use(int first, int second, btCollisionAlgorithmCreateFunc& algorithm) {
        registerCollisionCreateFunc(first, second, &algorithm);
        registerClosestPointsCreateFunc(first, second, &algorithm);
    }

    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
};

struct AnyOverlap : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may report points that are still apart, so only a distance of zero or less
        // counts; exact touching does.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

// Needs at least one contact. Distances are negative inside, so the smallest is the deepest: of
// 0.01, -0.03 and -0.01 it picks -0.03.
const btManifoldPoint& DeepestPoint(const btPersistentManifold& manifold) {
    int deepest = 0;
    for (int i = 1; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance()) deepest = i;
    }
    return manifold.getContactPoint(deepest);
}

void Load(btRigidBody& body, const BodyMotion& motion) {
    body.setMassProps(motion.mass, ToBullet(motion.inertia));
    body.setLinearFactor(ToBullet(motion.moveFreedom));
    body.setAngularFactor(ToBullet(motion.turnFreedom));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.spin));
    // Comes after the mass, because setting the transform is what turns the inertia into world
    // space.
    body.setCenterOfMassTransform(ToBullet(motion.pose));
    body.clearForces();
    // The solver divides by the mass again: an acceleration of 10 at mass 2 goes in as a force of
    // 20. Bullet multiplies the force by the linear factor, set above, so none is left along a
    // frozen axis.
    body.applyCentralForce(ToBullet(motion.acceleration * motion.mass));
}

// The solver does not advance a body by its velocity, so the position differs only by the push out
// of overlaps. The rotation is not taken over and stays as loaded.
void Store(const btRigidBody& body, BodyMotion& motion) {
    motion.velocity = FromBullet(body.getLinearVelocity());
    motion.spin = FromBullet(body.getAngularVelocity());
    motion.pose.position = FromBullet(body.getCenterOfMassPosition());
}

}  // namespace

struct BulletWorld::Parts {
    /// Borrowed by whichever motion has the same index.
    btRigidBody& Body(size_t index) {
        // The pool grows on demand and never shrinks. Bodies are held by pointer so that those
        // already in `solved` or bound to a manifold stay put when the vector grows.
        while (bodies.size() <= index) {
            bodies.push_back(std::make_unique<btRigidBody>(1.0f, nullptr, nullptr));
            // Switches off the gyroscopic forces that Bullet gives a new body by default.
            bodies.back()->setFlags(0);
        }
        return *bodies[index];
    }

    /// Points a manifold at the bodies in place of their colliders.
    void Bind(const Constraint& constraint) {
        btPersistentManifold& manifold = *constraint.manifold;
        // Noted before setBodies overwrites them; UnbindAll puts them back by the same index.
        sides.emplace_back(manifold.getBody0(), manifold.getBody1());
        manifolds.push_back(&manifold);
        // A side of -1 keeps its collider's object, which the solver treats as immovable.
        manifold.setBodies(constraint.motionA < 0 ? manifold.getBody0() : &Body(constraint.motionA),
                           constraint.motionB < 0 ? manifold.getBody1() : &Body(constraint.motionB));
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            manifold.getContactPoint(i).m_combinedFriction = constraint.friction;
            manifold.getContactPoint(i).m_combinedRestitution = constraint.bounce;
        }
    }

    void UnbindAll() {
        for (size_t i = 0; i < manifolds.size(); ++i) manifolds[i]->setBodies(sides[i].first, sides[i].second);
        manifolds.clear();
        sides.clear();
    }

    // The order matters: the dispatcher uses the configuration, and the world uses all three, so
    // it must be built after them and destroyed before them.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;

    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btCollisionObject*> solved;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> sides;
};

BulletWorld::BulletWorld() : parts(std::make_unique<Parts>()) {
    btContactSolverInfo& settings = parts->settings;
    settings.m_numIterations = SOLVER_ITERATIONS;
    settings.m_erp2 = OVERLAP_RECOVERY;
    // Undoing an overlap must never add speed, or a body set down inside another would be flung away.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // Bullet takes this off an overlap before undoing it: of 0.012 it counts 0.010, and one step
    // aims to undo half, 0.005.
    settings.m_linearSlop = RESTING_OVERLAP;
    settings.m_restitutionVelocityThreshold = PhysicsMaterial::SLOWEST_BOUNCE;
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(CollisionVolume& volume) {
    // Bullet remembers how to test each pair, which depends on the kinds of their shapes.
    btCollisionObject& object = volume.Object();
    const int kind = object.getCollisionShape()->getShapeType();
    // A broadphase handle means that the object is in the world, and the user index holds the
    // shape kind it was added with. A resized box returns here; a change of kind takes it out and
    // puts it back, which drops its remembered pairs.
    if (object.getBroadphaseHandle() && object.getUserIndex() == kind) return;
    Remove(volume);
    object.setUserIndex(kind);
    parts->world.addCollisionObject(&object);
    // Otherwise needsCollision would pass over its pairs with volumes at rest.
    volume.moved = true;
}

void BulletWorld::Remove(CollisionVolume& volume) {
    if (volume.Object().getBroadphaseHandle()) parts->world.removeCollisionObject(&volume.Object());
}

bool BulletWorld::Overlap(const CollisionVolume& a, const CollisionVolume& b) {
    if (!a.BoundsTouch(b.Min(), b.Max())) return false;
    AnyOverlap result;
    parts->world.contactPairTest(&a.Object(), &b.Object(), result);
    return result.found;
}

void BulletWorld::FindMeetings(std::vector<Meeting>& meetings) {
    btCollisionWorld& world = parts->world;
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    // Bounds, pairs and contacts must follow in this order, as each is worked out from the one
    // before. Volumes at rest keep their old bounds.
    for (int i = 0; i < objects.size(); ++i) {
        if (VolumeOf(objects[i]).moved) world.updateSingleAabb(objects[i]);
    }
    world.computeOverlappingPairs();
    Dispatcher& dispatcher = parts->dispatcher;
    dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(), &dispatcher);

    meetings.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // A manifold can outlive its last point while the bounds still overlap, and DeepestPoint
        // needs one.
        if (manifold->getNumContacts() == 0) continue;
        const btManifoldPoint& point = DeepestPoint(*manifold);
        meetings.push_back({&VolumeOf(manifold->getBody0()), &VolumeOf(manifold->getBody1()), point.getDistance(),
                            FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB), manifold});
    }
}

void BulletWorld::Solve(std::span<BodyMotion* const> motions, std::span<const Constraint> constraints, float seconds) {
    if (motions.empty()) return;
    parts->solved.clear();
    for (size_t i = 0; i < motions.size(); ++i) {
        Load(parts->Body(i), *motions[i]);
        parts->solved.push_back(&parts->Body(i));
    }
    for (const Constraint& constraint : constraints) parts->Bind(constraint);

    parts->settings.m_timeStep = seconds;
    // The number of constraints is that of the manifolds, since Bind adds one for each and the
    // lists were emptied after the last solve.
    parts->solver.solveGroup(parts->solved.data(), static_cast<int>(motions.size()), parts->manifolds.data(),
                             static_cast<int>(constraints.size()), nullptr, 0, parts->settings, nullptr,
                             &parts->dispatcher);

    parts->UnbindAll();
    for (size_t i = 0; i < motions.size(); ++i) Store(parts->Body(i), *motions[i]);
}
